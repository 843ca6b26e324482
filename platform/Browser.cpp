/*
 * Hands an address to Qt's desktop services and passes their verdict back.
 */
#include "Browser.h"

#include <QDesktopServices>

namespace platform {

bool Browser::navigate(const QUrl& address) {
    return QDesktopServices::openUrl(address);
}

} // namespace platform
