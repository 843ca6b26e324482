#pragma once

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <QString>

#include <cstdio>

// Serves a stand-in's object of the portal tests, with the request objects below its path, under
// a name on the session bus, and runs until the process is ended: the object first, the name
// after it, so that calls are served once the name is on the bus. The process's status: 1 where
// it cannot serve.
inline int serveOnSessionBus(QDBusVirtualObject& object, const QString& path, const QString& name,
                             const char* who) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fprintf(stderr, "%s: no session bus\n", who);
        return 1;
    }
    if (!bus.registerVirtualObject(path, &object, QDBusConnection::SubPath) ||
        !bus.registerService(name)) {
        std::fprintf(stderr, "%s: cannot serve %s\n", who, qPrintable(name));
        return 1;
    }
    return QCoreApplication::exec();
}
