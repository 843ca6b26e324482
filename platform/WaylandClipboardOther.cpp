#include "WaylandClipboard.h"

namespace platform {

// No Wayland client here: nothing to keep the text with.
struct WaylandClipboard::Connection {};

WaylandClipboard::WaylandClipboard(QObject* parent)
    : QObject(parent) {}

WaylandClipboard::~WaylandClipboard() = default;

bool WaylandClipboard::keep(const QString&) {
    return false;
}

} // namespace platform
