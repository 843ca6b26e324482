#pragma once

#include "window/MainWindow.h"

#include <QObject>

#include <memory>

// The fixture of the tests that drive the main window: before each test function a new main
// window, shown and exposed on the screen; after it, the window is gone.
class MainWindowFixture : public QObject {
    Q_OBJECT

protected slots:
    void init();
    void cleanup();

protected:
    MainWindow& mainWindow() const { return *m_window; }
    const MainWindowControls& ui() const { return m_window->controls(); }
    // Takes the main window down before the test function ends, as the program's end does.
    void destroyMainWindow() { m_window.reset(); }

private:
    std::unique_ptr<MainWindow> m_window;
};
