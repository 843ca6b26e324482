#pragma once

class QAbstractButton;
class QButtonGroup;
class QObject;

namespace output {

// The two small push buttons right of the hex box: the upper one chooses upper case for the
// hex code, the lower one lower case. They become a group of their own with exactly one
// pressed, each with its color::LetterCase as its id. The group's idClicked tells the case
// chosen at every press of the user's, also on the button already pressed, and at every arrow
// key that moves the choice to the other button; pressing a button from code tells nothing.
QButtonGroup* makeCaseChoice(QAbstractButton* upperCase, QAbstractButton* lowerCase,
                             QObject* parent);

} // namespace output
