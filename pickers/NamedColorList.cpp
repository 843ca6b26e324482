#include "NamedColorList.h"

#include "NamedColorEntries.h"
#include "app/ColorRefresh.h"
#include "app/Form1Controls.h"
#include "app/Form1State.h"
#include "platform/TextBox.h"

#include <QListWidget>

namespace pickers {

namespace {
constexpr int kDatumRole = Qt::UserRole;
} // namespace

NamedColorList::NamedColorList(Form1State& state, ColorRefresh& refresh, const Form1Controls& ui,
                               QObject* parent)
    : QObject(parent)
    , m_state(state)
    , m_refresh(refresh)
    , m_ui(ui) {
    QListWidget* list = m_ui.List1;
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Every entry is one line of text: the list need not lay each one out again to size it
    // whenever the selection moves.
    list->setUniformItemSizes(true);
    for (std::size_t i = 0; i < named_list::kEntryTexts.size(); ++i) {
        const std::string_view text = named_list::kEntryTexts[i];
        auto* item = new QListWidgetItem(
            QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())), list);
        item->setData(kDatumRole, named_list::kEntryData[i]);
    }
    // A selection made by the user, whether by mouse, arrow and page keys or typing a name's
    // first letters; taking the focus moves the current entry but selects nothing.
    connect(list, &QListWidget::itemSelectionChanged, this, &NamedColorList::pickSelectedEntry);
}

void NamedColorList::pickSelectedEntry() {
    const QList<QListWidgetItem*> selected = m_ui.List1->selectedItems();
    if (selected.isEmpty())
        return;
    const QListWidgetItem* entry = selected.first();

    m_state.PickedColor = entry->data(kDatumRole).toInt();
    m_refresh.takeLevelsOf(m_state.PickedColor);
    m_refresh.showLevels();
    m_refresh.moveTrackBarsToLevels();
    m_state.CurrentColor = m_state.PickedColor;
    m_state.LastColor = m_state.PickedColor;
    m_refresh.paintStrip();
    m_refresh.storeHexPairs();
    m_refresh.buildHexCode();
    m_refresh.showDecimal();
    m_refresh.showHexCode();
    m_ui.Text7->showText(entry->text());
}

} // namespace pickers
