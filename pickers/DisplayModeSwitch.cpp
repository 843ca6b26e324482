#include "DisplayModeSwitch.h"

#include "app/Form1Controls.h"
#include "platform/PictureBox.h"

#include <QListWidget>
#include <QRadioButton>

namespace pickers {

DisplayModeSwitch::DisplayModeSwitch(const Form1Controls& ui, QObject* parent)
    : QObject(parent)
    , m_ui(ui) {
    // clicked() comes from the user only: a mouse click, the space bar, or an arrow key that
    // moves the selection within the group.
    connect(m_ui.Option4, &QRadioButton::clicked, this, [this] { show(View::Swatches); });
    connect(m_ui.Option5, &QRadioButton::clicked, this, [this] { show(View::List); });
    connect(m_ui.Option6, &QRadioButton::clicked, this, [this] { show(View::Palette); });
}

void DisplayModeSwitch::show(View view) {
    m_ui.Picture2->setVisible(view == View::Palette);
    m_ui.Picture3->setVisible(view == View::Swatches);
    m_ui.List1->setVisible(view == View::List);
}

} // namespace pickers
