#include "ViewChoice.h"

#include <QAbstractButton>
#include <QButtonGroup>

namespace pickers {

ViewChoice::ViewChoice(QAbstractButton* swatches, QAbstractButton* list, QAbstractButton* palette,
                       QObject* parent)
    : QObject(parent)
    , m_buttons{swatches, list, palette} {
    auto* group = new QButtonGroup(this);
    // clicked() comes from the user only: a mouse click, the space bar, or an arrow key that
    // moves the selection within the group.
    for (const View view : {View::Swatches, View::List, View::Palette}) {
        QAbstractButton* button = m_buttons[std::size_t(view)];
        group->addButton(button);
        connect(button, &QAbstractButton::clicked, this, [this, view] { emit viewChosen(view); });
    }
}

void ViewChoice::show(View view) {
    m_buttons[std::size_t(view)]->setChecked(true);
}

} // namespace pickers
