#pragma once

#include <QObject>

#include <functional>

class QWidget;

// One opening of a context menu as the user makes it: a right-click through the window on the
// middle of a button, then the event loop's passes until a menu has painted on the screen. A
// right-press opens a context menu at once; the menu's window is then mapped, the X server
// exposes it, and it paints.
class MenuOpening : public QObject {
public:
    explicit MenuOpening(std::function<QWidget*()> button);
    ~MenuOpening() override;

    // False where no menu painted within a few seconds.
    bool painted() const { return m_painted; }
    void operator()();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<QWidget*()> m_button;
    bool m_painted = false;
};

// Closes every menu open, and lets the event loop finish with them.
void closeMenus();
