#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

class QUrl;
class QWidget;

namespace platform {
class Browser;
}

namespace about {

class AboutWindow;

// The about box's object: it lives as long as the window that owns it and opens the about
// window, one at a time, on demand. The on-screen window comes and goes; the browser that its
// links open addresses with is made on the first link click and kept until this object goes.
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

    // The browser, or nullptr until the first link click.
    const platform::Browser* browser() const { return m_browser.get(); }

private:
    void openLink(const QUrl& address);

    QPointer<AboutWindow> m_window;
    std::unique_ptr<platform::Browser> m_browser;
};

} // namespace about
