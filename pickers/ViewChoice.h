#pragma once

class QAbstractButton;
class QButtonGroup;
class QObject;

namespace pickers {

// The three views that share one place in the window, in the order of their buttons.
enum class View { Swatches, List, Palette };

// "цветовой", "текстовый" and "палитра": the buttons become a group of their own, with exactly
// one selected, each with its view as its id. The group's idClicked tells the view chosen at
// every click of the user's, also on the button already selected, and at every arrow key that
// moves the selection within the group; selecting a button from code tells nothing.
QButtonGroup* makeViewChoice(QAbstractButton* swatches, QAbstractButton* list,
                             QAbstractButton* palette, QObject* parent);

} // namespace pickers
