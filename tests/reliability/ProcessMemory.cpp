/*
 * Reads the process's resident size from the system's status text and asks the allocator to
 * release free memory; on other platforms the first gives no value and the second does nothing.
 */
#include "ProcessMemory.h"

#include <QFile>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace reliability {

std::optional<qint64> residentBytes() {
#ifdef Q_OS_LINUX
    // A line such as "VmRSS:     52344 kB".
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (!line.startsWith("VmRSS:"))
            continue;
        const QList<QByteArray> fields = line.simplified().split(' ');
        bool ok = false;
        // A missing field reads as empty and fails the conversion; 52344 kB gives 53600256 bytes.
        const qint64 kibibytes = fields.value(1).toLongLong(&ok);
        if (ok)
            return kibibytes * 1024;
    }
#endif
    return std::nullopt;
}

void returnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace reliability
