#pragma once

#include <QObject>

#include <cstddef>
#include <functional>
#include <span>

class QAbstractButton;

namespace platform {

// Makes the buttons a group of their own, with exactly one selected at a time, and calls
// chosen with a button's place in the list each time the user clicks it, also when it was
// already selected. clicked() comes from the user only (a mouse click, the space bar, or an
// arrow key that moves the selection within the group), and after the group has moved the
// selection. The group belongs to owner.
void makeButtonChoice(QObject* owner, std::span<QAbstractButton* const> buttons,
                      const std::function<void(std::size_t)>& chosen);

} // namespace platform
