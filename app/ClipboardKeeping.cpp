#include "ClipboardKeeping.h"

#include "app/CommandLine.h"
#include "platform/BackgroundProcess.h"
#include "platform/WaylandClipboard.h"

#include <QApplication>
#include <QClipboard>

namespace app {

namespace {

// How long the process that keeps the text may take to start and take the clipboard.
constexpr std::chrono::milliseconds kKeeperPatience{10000};

} // namespace

bool copyToStay(const QString& text) {
    if (platform::clipboardOutlivesTheProgram()) {
        QGuiApplication::clipboard()->setText(text);
        return true;
    }
    // The keeper runs on the platform this process runs on, whatever told it which.
    const QStringList arguments =
        QStringList{QStringLiteral("-platform"), QGuiApplication::platformName()} +
        keepOnClipboardArguments(text);
    return platform::startInBackground(QCoreApplication::applicationFilePath(), arguments,
                                       kKeeperPatience);
}

int keepOnClipboard(const QString& text) {
    // On Wayland, without a window, through the compositor's data control where it has that.
    platform::WaylandClipboard wayland;
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")) &&
        wayland.keep(text)) {
        QObject::connect(&wayland, &platform::WaylandClipboard::taken, &wayland,
                         &QCoreApplication::quit);
        platform::tellStarterReady();
        return QApplication::exec();
    }
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(text);
    QObject::connect(clipboard, &QClipboard::changed, clipboard,
                     [clipboard](QClipboard::Mode mode) {
                         if (mode == QClipboard::Clipboard && !clipboard->ownsClipboard())
                             QCoreApplication::quit();
                     });
    platform::tellStarterReady();
    return QApplication::exec();
}

} // namespace app
