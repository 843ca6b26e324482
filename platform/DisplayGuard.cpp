#include "DisplayGuard.h"

#include <QGuiApplication>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

const char* guardedProgram = "";
QtMessageHandler previousHandler = nullptr;

void sayThereIsNoDisplay() {
    std::fprintf(stderr,
                 "%s: no graphical display could be opened (is DISPLAY or WAYLAND_DISPLAY "
                 "set?); the program needs one to show its window\n",
                 guardedProgram);
}

void guardHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        sayThereIsNoDisplay();
        std::_Exit(DisplayGuard::kNoDisplayStatus);
    }
    const bool fromPlatformPlugin =
        context.category != nullptr && std::strncmp(context.category, "qt.qpa", 6) == 0;
    if (!fromPlatformPlugin && previousHandler != nullptr)
        previousHandler(type, context, message);
}

} // namespace

DisplayGuard::DisplayGuard(const char* programName) {
    guardedProgram = programName;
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
    sayThereIsNoDisplay();
    return false;
}

} // namespace platform
