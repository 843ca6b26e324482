#include "AboutBox.h"

#include "AboutWindow.h"
#include "OpenFailureNotice.h"

#include <QDesktopServices>
#include <QScreen>

namespace about {

AboutBox::AboutBox(QObject* parent)
    : QObject(parent) {}

AboutBox::~AboutBox() {
    // The window has no owner, so it would outlive the program's windows; it goes with them.
    delete m_window;
}

void AboutBox::open() {
    if (window() != nullptr) {
        m_window->setWindowState(m_window->windowState() & ~Qt::WindowMinimized);
        m_window->raise();
        m_window->activateWindow();
        return;
    }
    m_window = new AboutWindow;
    connect(m_window, &AboutWindow::linkClicked, this, &AboutBox::openLink);
    QRect client(QPoint(0, 0), m_window->size());
    client.moveCenter(m_window->screen()->availableGeometry().center());
    m_window->setGeometry(client);
    m_window->show();
}

QWidget* AboutBox::window() const {
    // A closed window is hidden at once and deleted a moment later.
    if (m_window == nullptr || !m_window->isVisible())
        return nullptr;
    return m_window;
}

void AboutBox::openLink(const QUrl& address) {
    // The address goes to the desktop as it stands: a "mailto:" one to its mail program, the
    // others to its web browser. No shell and no command line is built from it.
    if (!QDesktopServices::openUrl(address))
        showOpenFailureNotice(m_window, address);
}

} // namespace about
