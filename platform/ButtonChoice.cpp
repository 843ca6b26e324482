/*
 * Turns a list of buttons into an exclusive choice that reports the clicked button's position.
 */
#include "ButtonChoice.h"

#include <QAbstractButton>
#include <QButtonGroup>

namespace platform {

void makeButtonChoice(QObject* owner, std::span<QAbstractButton* const> buttons,
                      const std::function<void(std::size_t)>& chosen) {
    auto* group = new QButtonGroup(owner);
    for (std::size_t place = 0; place < buttons.size(); ++place) {
        QAbstractButton* button = buttons[place];
        button->setCheckable(true);
        group->addButton(button);
        // The lambda holds copies of chosen and place, since a click comes long after this call
        // and its loop have ended.
        QObject::connect(button, &QAbstractButton::clicked, owner,
                         [chosen, place] { chosen(place); });
    }
}

} // namespace platform
