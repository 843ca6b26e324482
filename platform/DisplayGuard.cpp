#include "DisplayGuard.h"

#include <QGuiApplication>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

const char* guardedProgram = "";
QtMessageHandler previousHandler = nullptr;
// The platform plugins that Qt tried and could not start, in the order it tried them, and those
// of them that are not installed at all.
QStringList failedPlatforms;
QStringList missingPlatforms;

// What became of one platform plugin that could not start, as the user would look into it.
QString whatBecameOf(const QString& platform) {
    if (missingPlatforms.contains(platform))
        return QStringLiteral("the platform plugin \"%1\" is not installed").arg(platform);
    if (platform == u"xcb") {
        const QString display = qEnvironmentVariable("DISPLAY");
        if (display.isEmpty())
            return QStringLiteral("DISPLAY is not set, so there is no X11 display to open");
        return QStringLiteral("the X11 display \"%1\" could not be opened").arg(display);
    }
    if (platform.startsWith(u"wayland")) {
        const QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
        // The Wayland library tries its default display where none is set.
        if (display.isEmpty())
            return QStringLiteral("WAYLAND_DISPLAY is not set, and the default Wayland "
                                  "display, \"wayland-0\", could not be opened");
        return QStringLiteral("the Wayland display \"%1\" could not be opened").arg(display);
    }
    return QStringLiteral("the platform plugin \"%1\" could not be started").arg(platform);
}

void sayThereIsNoDisplay(const QString& why) {
    std::fprintf(stderr, "%s: %s; the program needs a graphical display to show its window\n",
                 guardedProgram, why.toLocal8Bit().constData());
}

void sayNoDisplayCouldBeOpened() {
    QStringList reasons;
    for (const QString& platform : std::as_const(failedPlatforms))
        reasons << whatBecameOf(platform);
    if (reasons.isEmpty())
        reasons << QStringLiteral("no graphical display could be opened (DISPLAY is \"%1\", "
                                  "WAYLAND_DISPLAY is \"%2\")")
                       .arg(qEnvironmentVariable("DISPLAY"),
                            qEnvironmentVariable("WAYLAND_DISPLAY"));
    sayThereIsNoDisplay(reasons.join(QStringLiteral(", and ")));
}

// Qt tells of each platform plugin that it could not load or start, by its name in quotes:
// 'Could not load the Qt platform plugin "xcb" in "" even though it was found.', or 'Could not
// find the Qt platform plugin "name" in ""' where there is no such plugin.
void noteFailedPlatform(const QString& message) {
    const qsizetype opening = message.indexOf(u'"');
    const qsizetype closing = opening < 0 ? -1 : message.indexOf(u'"', opening + 1);
    if (closing < 0)
        return;
    const QString platform = message.mid(opening + 1, closing - opening - 1);
    if (platform.isEmpty() || failedPlatforms.contains(platform))
        return;
    failedPlatforms << platform;
    if (message.startsWith(u"Could not find"))
        missingPlatforms << platform;
}

void guardHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        sayNoDisplayCouldBeOpened();
        std::_Exit(DisplayGuard::kNoDisplayStatus);
    }
    const char* category = context.category == nullptr ? "" : context.category;
    if (std::strcmp(category, "qt.qpa.plugin") == 0)
        noteFailedPlatform(message);
    const bool fromPlatformPlugin = std::strncmp(category, "qt.qpa", 6) == 0;
    if (!fromPlatformPlugin && previousHandler != nullptr)
        previousHandler(type, context, message);
}

} // namespace

DisplayGuard::DisplayGuard(const char* programName) {
    guardedProgram = programName;
    failedPlatforms.clear();
    missingPlatforms.clear();
    previousHandler = qInstallMessageHandler(guardHandler);
}

DisplayGuard::~DisplayGuard() {
    if (m_active)
        qInstallMessageHandler(previousHandler);
}

bool DisplayGuard::release() {
    if (m_active) {
        m_active = false;
        qInstallMessageHandler(previousHandler);
    }
    if (QGuiApplication::primaryScreen() != nullptr)
        return true;
    sayThereIsNoDisplay(QStringLiteral("the platform plugin \"%1\" finds no screen")
                            .arg(QGuiApplication::platformName()));
    return false;
}

} // namespace platform
