#include "ViewSwitch.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QWidget>

namespace pickers {

ViewSwitch::ViewSwitch(Choice swatches, Choice list, Choice palette, QObject* parent)
    : QObject(parent)
    , m_choices{swatches, list, palette} {
    // The buttons form a group of their own, with exactly one selected.
    auto* group = new QButtonGroup(this);
    for (const Choice& choice : m_choices)
        group->addButton(choice.button);
    // clicked() comes from the user only: a mouse click, the space bar, or an arrow key that
    // moves the selection within the group.
    for (const View view : {View::Swatches, View::List, View::Palette})
        connect(m_choices[std::size_t(view)].button, &QAbstractButton::clicked, this,
                [this, view] { show(view); });
    swatches.button->setChecked(true);
    show(View::Swatches);
}

void ViewSwitch::show(View view) {
    // The palette first, then the swatches, then the list; the one chosen is shown.
    for (const View each : {View::Palette, View::Swatches, View::List})
        m_choices[std::size_t(each)].view->setVisible(each == view);
}

} // namespace pickers
