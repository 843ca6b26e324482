#include "SessionBus.h"

#include <QFileInfo>
#include <QtGlobal>

namespace platform {

namespace {
constexpr char kAddressVariable[] = "DBUS_SESSION_BUS_ADDRESS";
// The D-Bus library's address for "no bus here": connecting to it fails at once.
constexpr char kNoBus[] = "disabled:";
} // namespace

bool sessionBusExists(const QString& address, const QString& runtimeDirectory) {
    if (!address.isEmpty())
        return true;
    return !runtimeDirectory.isEmpty() &&
           QFileInfo::exists(runtimeDirectory + QStringLiteral("/bus"));
}

void keepSessionBusFromAutolaunching() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    if (!sessionBusExists(qEnvironmentVariable(kAddressVariable),
                          qEnvironmentVariable("XDG_RUNTIME_DIR")))
        qputenv(kAddressVariable, kNoBus);
#endif
}

} // namespace platform
