#include "BackgroundProcess.h"

#include <QProcess>

#include <cstdio>

namespace platform {

// Windows keeps a copied text once the program that copied it ends: the program need not stay.
bool clipboardOutlivesTheProgram() {
    return true;
}

// The program starts on its own, and what it tells is not waited for.
bool startInBackground(const QString& program, const QStringList& arguments,
                       std::chrono::milliseconds) {
    return QProcess::startDetached(program, arguments);
}

void tellStarterReady() {}

} // namespace platform
