#pragma once

#include <QString>

namespace platform {

// Where no D-Bus session bus runs (a bare X server, a login over ssh -X), the D-Bus library
// would start one of its own the first time Qt looks for a bus, which Qt's accessibility bridge
// does at start: that writes under ~/.dbus and leaves a dbus-launch and a dbus-daemon running
// after the program has ended. Called before the application object is made, this tells the
// library that there is no bus instead. Where a bus exists it is used as it always is.
void keepSessionBusFromAutolaunching();

// Whether a session bus can be reached without starting one: its address is given, or the
// runtime folder holds the bus's socket.
bool sessionBusExists(const QString& address, const QString& runtimeDirectory);

} // namespace platform
