#pragma once

#include <QObject>
#include <QPointer>

class QUrl;
class QWidget;

namespace about {

class AboutWindow;

// The about box's object: it lives as long as the window that owns it and opens the about
// window, one at a time, on demand. The on-screen window comes and goes; its links open their
// addresses through the desktop, and tell the user when that fails.
class AboutBox : public QObject {
    Q_OBJECT

public:
    explicit AboutBox(QObject* parent = nullptr);
    ~AboutBox() override;

    // Shows the about window: a new one, centred on the screen, when none is open; otherwise the
    // open one again, where it stands, in front of the others.
    void open();

    // The open about window, or nullptr once it has been closed or before the first open().
    QWidget* window() const;

private:
    void openLink(const QUrl& address);

    QPointer<AboutWindow> m_window;
};

} // namespace about
