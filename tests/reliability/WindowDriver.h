#pragma once

#include "AddressCatcher.h"
#include "ReferenceModel.h"

class MainWindow;

namespace reliability {

// Makes each action on the real window as the user makes it: mouse and key events sent through
// the window's handle to whatever stands under the pointer, pointer moves through QCursor.
// Where the rules leave something to the screen, it notes what the screen showed.
class WindowDriver {
public:
    explicit WindowDriver(MainWindow& form);

    Observation perform(const Action& action);

    // The addresses the browser was asked to open since the last call.
    QStringList takeOpened() { return m_browser.takeOpened(); }

private:
    struct Performer;

    MainWindow& m_form;
    AddressCatcher m_browser;
};

} // namespace reliability
