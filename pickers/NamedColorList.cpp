#include "NamedColorList.h"

#include "NamedColorEntries.h"

namespace pickers {

namespace {
constexpr int kColorRole = Qt::UserRole;
} // namespace

NamedColorList::NamedColorList(QWidget* parent)
    : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Every entry is one line of text: the list need not lay each one out again to size it
    // whenever the selection moves.
    setUniformItemSizes(true);
    for (std::size_t i = 0; i < named_list::kEntryTexts.size(); ++i) {
        const std::string_view text = named_list::kEntryTexts[i];
        auto* item = new QListWidgetItem(QString::fromLatin1(text), this);
        item->setData(kColorRole, named_list::kEntryData[i]);
    }
    // A selection made by the user; taking the focus moves the current entry but selects
    // nothing, and a selection made from code raises nothing either, since none is made.
    connect(this, &QListWidget::itemSelectionChanged, this, &NamedColorList::pickSelectedEntry);
}

color::ColorValue NamedColorList::entryColor(int row) const {
    return item(row)->data(kColorRole).toInt();
}

void NamedColorList::pickSelectedEntry() {
    const QList<QListWidgetItem*> selected = selectedItems();
    if (selected.isEmpty())
        return;
    emit entryPicked(entryColor(row(selected.first())), selected.first()->text());
}

} // namespace pickers
