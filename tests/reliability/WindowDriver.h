#pragma once

#include "AddressCatcher.h"
#include "ReferenceModel.h"

class Form1;

namespace reliability {

// Makes each action on the real window as the user makes it: mouse and key events sent through
// the window's handle to whatever stands under the pointer, pointer moves through QCursor.
// Where the rules leave something to the screen, it notes what the screen showed.
class WindowDriver {
public:
    explicit WindowDriver(Form1& form);

    Observation perform(const Action& action);

    // The addresses the browser was asked to open since the last call.
    QStringList takeOpened() { return m_browser.takeOpened(); }

private:
    struct Performer;

    Form1& m_form;
    AddressCatcher m_browser;
};

} // namespace reliability
