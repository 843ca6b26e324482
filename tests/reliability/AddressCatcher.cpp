/*
 * Points the desktop's URL opening at a fresh receiver or withdraws it, and the destructor
 * withdraws it last.
 */
#include "AddressCatcher.h"

#include <QDesktopServices>

namespace reliability {

namespace {
const char* const kSchemes[] = {"mailto", "http"};
} // namespace

void AddressCatcher::setReachable(bool reachable) {
    // The handlers are withdrawn before the receiver they point to is destroyed.
    for (const char* scheme : kSchemes)
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    m_receiver.reset();
    if (!reachable)
        return;
    m_receiver = std::make_unique<AddressReceiver>(m_opened);
    for (const char* scheme : kSchemes)
        QDesktopServices::setUrlHandler(QLatin1String(scheme), m_receiver.get(), "open");
}

AddressCatcher::~AddressCatcher() {
    setReachable(false);
}

} // namespace reliability
