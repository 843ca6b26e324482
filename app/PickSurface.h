#pragma once

#include <QTimer>
#include <QWidget>

#include <chrono>

// The window that a pick from the command line aims with where the screen can be read (X11): the
// X server lets a program take the pointer and the keyboard only for a window of its own that it
// shows. It is one pixel, just beyond the screen's top-left corner, so that it lies over none of
// the pixels a pick reads; the window manager does not place it, and it takes no focus.
class PickSurface : public QWidget {
    Q_OBJECT

public:
    // How long the keyboard is waited for where another program holds it: a desktop's shortcut
    // holds it while the keys that started the pick are down.
    static constexpr std::chrono::milliseconds kKeyboardPatience{3000};

    PickSurface();

    // Shows the surface and, once the windowing system shows it, takes the keyboard: at once, or
    // as soon as the program that holds it lets go. Then tells ready(), or keyboardHeld() where
    // the patience ran out first.
    void showAndTakeKeyboard();

signals:
    void ready();
    void keyboardHeld();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void tryTheKeyboard();

    QTimer m_retry;
    std::chrono::steady_clock::time_point m_deadline;
    bool m_shown = false;
};
