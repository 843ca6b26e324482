#pragma once

class QAbstractButton;
class QButtonGroup;
class QObject;

namespace output {

// The three small circles left of the decimal, hex and name boxes, which choose the readout
// the copy takes. They become a group of their own with exactly one selected, each with its
// Readout as its id. The group's idClicked tells the readout chosen at every click of the
// user's, also on the circle already selected, and at every arrow key that moves the selection;
// selecting a circle from code tells nothing.
QButtonGroup* makeCopyChoice(QAbstractButton* decimal, QAbstractButton* hex, QAbstractButton* name,
                             QObject* parent);

} // namespace output
