/*
 * A call clicks and then runs the event loop until the filter, which sits on the application and
 * so sees the events of whichever menu opens, notes a paint or the patience runs out.
 */
#include "MenuOpening.h"

#include "driving/WindowMouse.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QMenu>
#include <QWidget>

namespace {
constexpr int kPatienceMilliseconds = 5000;
} // namespace

MenuOpening::MenuOpening(std::function<QWidget*()> button)
    : m_button(std::move(button)) {
    QCoreApplication::instance()->installEventFilter(this);
}

MenuOpening::~MenuOpening() {
    QCoreApplication::instance()->removeEventFilter(this);
}

void MenuOpening::operator()() {
    // Cleared before the click, so that a paint from an earlier opening does not end the wait.
    m_painted = false;
    QWidget* button = m_button();
    clickThroughWindow(button, button->rect().center(), Qt::RightButton);
    const QDeadlineTimer patience(kPatienceMilliseconds);
    while (!m_painted && !patience.hasExpired())
        QCoreApplication::processEvents();
}

bool MenuOpening::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && qobject_cast<QMenu*>(watched) != nullptr)
        m_painted = true;
    return QObject::eventFilter(watched, event);
}

void closeMenus() {
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    QCoreApplication::processEvents();
}
