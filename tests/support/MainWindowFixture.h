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
    // The colour on show is value, and every control that shows it agrees: the track bars, the
    // level boxes, the strip, the decimal box and the hex box (in upper case, as at start).
    // A failed comparison fails the test function and returns from here.
    void compareShownColor(int value) const;
    // The six readouts' texts in one line: the level boxes, the decimal, hex and name boxes.
    QString readouts() const;
    // Clicks the list entry at the row, with the list shown for it, then shows the swatches
    // again.
    void pickFromList(int row) const;
    // Takes the main window down before the test function ends, as the program's end does.
    void destroyMainWindow() { m_window.reset(); }

private:
    std::unique_ptr<MainWindow> m_window;
};
