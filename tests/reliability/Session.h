#pragma once

#include "StateComparison.h"
#include "WindowDriver.h"

#include <memory>
#include <vector>

class MainWindow;

namespace reliability {

// A fresh main window with the reference model beside it, started as the program starts: the
// clipboard holds another program's text and the browser can be reached. Each step makes an
// action on both and compares them.
class Session {
public:
    Session();
    ~Session();

    bool opened() const { return m_form != nullptr; }
    QPoint startPlace() const;
    const ExpectedState& expected() const { return m_model->expected(); }

    // The first screen against the model's start, the window's place on the screen included.
    Difference start();

    // Makes the action where the model says it can be made there, and compares afterwards.
    Difference step(const Action& action);

private:
    std::unique_ptr<MainWindow> m_form;
    std::unique_ptr<WindowDriver> m_driver;
    std::unique_ptr<ReferenceModel> m_model;
};

// Replays actions on a fresh window: the difference the replay ends in, or none.
Difference replayOnFreshWindow(const std::vector<Action>& actions);

} // namespace reliability
