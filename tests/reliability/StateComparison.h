#pragma once

#include "ReferenceModel.h"

class MainWindow;

namespace reliability {

// A difference between the window and the model: what differs, and how.
struct Difference {
    QString what;   // such as "nameBox" or "the clipboard"
    QString detail; // such as "shows \"Aqua\", expected \"cyan или aqua\""

    bool found() const { return !what.isEmpty(); }
};

// Compares everything the window shows and holds with what the model expects: the state
// record, every readout and track bar, the colour strip as drawn, the option buttons, the views,
// the list's selection, the window's place, the clipboard and the about box with its messages
// and the addresses opened during the last action. Gives the first difference, if any.
Difference firstDifference(MainWindow& form, const ExpectedState& expected,
                           const QStringList& openedNow);

} // namespace reliability
