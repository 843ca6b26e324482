#include "PointerWarpNative.h"

#include <QGuiApplication>

#include <cstdint>
#include <cstdlib>
#include <xcb/xcb.h>

namespace platform {

namespace {

// Qt's own connection to the X server, where the program runs on X11.
xcb_connection_t* qtsConnection() {
#if QT_CONFIG(xcb)
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // Qt's offscreen platform may have the interface, and no X server behind it.
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection != nullptr && xcb_connection_has_error(connection) == 0)
        return connection;
#endif
    // A Qt without its X11 platform never runs on X11.
    return nullptr;
}

// The pointer on the root window of the screen it is on.
struct PointerOnRoot {
    xcb_window_t root = XCB_NONE;
    QPoint at;
};

std::optional<PointerOnRoot> queryPointer(xcb_connection_t* connection) {
    const xcb_window_t anyRoot = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_query_pointer_reply_t* reply =
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, anyRoot), nullptr);
    if (reply == nullptr)
        return std::nullopt;
    const PointerOnRoot pointer{reply->root, QPoint(reply->root_x, reply->root_y)};
    std::free(reply);
    return pointer;
}

} // namespace

bool movePointerNatively(QPoint nativePosition) {
    xcb_connection_t* connection = qtsConnection();
    if (connection == nullptr)
        return false;
    const std::optional<PointerOnRoot> pointer = queryPointer(connection);
    if (!pointer)
        return false;
    xcb_warp_pointer(connection, XCB_NONE, pointer->root, 0, 0, 0, 0,
                     static_cast<std::int16_t>(nativePosition.x()),
                     static_cast<std::int16_t>(nativePosition.y()));
    xcb_flush(connection);
    return true;
}

std::optional<QPoint> pointerNatively() {
    xcb_connection_t* connection = qtsConnection();
    if (connection == nullptr)
        return std::nullopt;
    const std::optional<PointerOnRoot> pointer = queryPointer(connection);
    if (!pointer)
        return std::nullopt;
    return pointer->at;
}

} // namespace platform
