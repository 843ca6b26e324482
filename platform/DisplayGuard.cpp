#include "DisplayGuard.h"

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

const char* guardedProgram = "";
QtMessageHandler previousHandler = nullptr;

constexpr int kNoDisplayStatus = 2;

void guardHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr,
                     "%s: no graphical display could be opened (is DISPLAY or WAYLAND_DISPLAY "
                     "set?); the program needs one to show its window\n",
                     guardedProgram);
        std::_Exit(kNoDisplayStatus);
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
    release();
}

void DisplayGuard::release() {
    if (!m_active)
        return;
    m_active = false;
    qInstallMessageHandler(previousHandler);
}

} // namespace platform
