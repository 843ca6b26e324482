/*
 * Watches the X server over a connection of its own, by selecting events on the root window and
 * asking about single windows. The constructor must have succeeded, which isConnected() tells,
 * before the other queries make sense. Events are read only inside waitForMappedWindow(), which
 * passes each one to noteGrab() before looking for a map, so the grab times are gathered as a side
 * effect of that wait. The size and pixel queries are round trips to the server that yield nothing
 * when no reply comes.
 */
#include "WindowWatch.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <poll.h>
#include <string_view>

namespace {

// How long one wait for X events lasts before the caller's conditions are looked at again.
constexpr int kEventWaitMs = 5;

template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

// Replies and events from xcb are allocated with malloc and belong to the caller, so they are
// released with free. A null pointer may be wrapped too and tests as false.
template <typename Reply>
ReplyPointer<Reply> owned(Reply* reply) {
    return {reply, &std::free};
}

} // namespace

WindowWatch::WindowWatch() {
    int screenNumber = 0;
    m_connection = xcb_connect(nullptr, &screenNumber);
    // xcb_connect returns an object even on failure, so the error has to be asked for. Returning
    // here leaves the atom at 0.
    if (xcb_connection_has_error(m_connection))
        return;

    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
    // The roots come as a list in screen order; the screen number from DISPLAY says how many to
    // skip.
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    m_root = screens.data->root;

    // A grab of the keyboard moves the focus from the root, and one of the pointer leaves it,
    // both told with the mode NotifyGrab.
    const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_FOCUS_CHANGE |
                                 XCB_EVENT_MASK_LEAVE_WINDOW;
    xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &events);

    constexpr std::string_view kPidAtom = "_NET_WM_PID";
    // Waiting for this reply also sends the buffered event selection above, and the server handles
    // requests in order, so the selection is in force once the reply has arrived.
    const auto atom = owned(xcb_intern_atom_reply(
        m_connection,
        xcb_intern_atom(m_connection, 0, static_cast<std::uint16_t>(kPidAtom.size()),
                        kPidAtom.data()),
        nullptr));
    if (atom)
        m_pidAtom = atom->atom;
}

WindowWatch::~WindowWatch() {
    xcb_disconnect(m_connection);
}

bool WindowWatch::isConnected() const {
    return xcb_connection_has_error(m_connection) == 0 && m_pidAtom != 0;
}

xcb_window_t WindowWatch::waitForMappedWindow(pid_t owner, Clock::time_point deadline,
                                              const std::function<bool()>& keepWaiting) {
    while (Clock::now() < deadline && keepWaiting()) {
        // Drains everything queued before sleeping, since events that xcb has already read from
        // the socket would not wake poll().
        while (const auto event = owned(xcb_poll_for_event(m_connection))) {
            noteGrab(*event);
            // The top bit of the type marks an event sent by another client and is masked off
            // before comparing. Substructure events on the root concern its direct children, hence
            // top-level windows.
            if ((event->response_type & ~0x80) != XCB_MAP_NOTIFY)
                continue;
            const xcb_window_t window =
                reinterpret_cast<xcb_map_notify_event_t*>(event.get())->window;
            const std::optional<Size> size = sizeOf(window);
            // Both sides must be larger than nothing, but one above a pixel is enough: 1x1 is
            // passed over, 200x1 is taken.
            if (ownerOf(window) == owner && size && (size->width > 1 || size->height > 1))
                return window;
        }
        if (xcb_connection_has_error(m_connection))
            return 0;
        pollfd socket{xcb_get_file_descriptor(m_connection), POLLIN, 0};
        // The short timeout lets the deadline and keepWaiting() be checked even when the server
        // sends nothing.
        poll(&socket, 1, kEventWaitMs);
    }
    return 0;
}

// Keeps the first grab of each device and ignores later ones until forgetGrabs(). The time is when
// the event was read here, not a server timestamp.
void WindowWatch::noteGrab(const xcb_generic_event_t& event) {
    const auto type = event.response_type & ~0x80;
    if (type == XCB_FOCUS_OUT) {
        const auto& focus = reinterpret_cast<const xcb_focus_out_event_t&>(event);
        if (focus.event == m_root && focus.mode == XCB_NOTIFY_MODE_GRAB && !m_keyboardGrabbedAt)
            m_keyboardGrabbedAt = Clock::now();
    } else if (type == XCB_LEAVE_NOTIFY) {
        const auto& leave = reinterpret_cast<const xcb_leave_notify_event_t&>(event);
        if (leave.event == m_root && leave.mode == XCB_NOTIFY_MODE_GRAB && !m_pointerGrabbedAt)
            m_pointerGrabbedAt = Clock::now();
    }
}

std::optional<WindowWatch::Clock::time_point> WindowWatch::bothGrabbedAt() const {
    if (!m_keyboardGrabbedAt || !m_pointerGrabbedAt)
        return std::nullopt;
    // Both are held only from the later of the two: keyboard at 40 ms and pointer at 43 ms give 43
    // ms.
    return std::max(*m_keyboardGrabbedAt, *m_pointerGrabbedAt);
}

void WindowWatch::forgetGrabs() {
    m_keyboardGrabbedAt.reset();
    m_pointerGrabbedAt.reset();
}

std::optional<pid_t> WindowWatch::ownerOf(xcb_window_t window) {
    const auto reply = owned(xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, window, m_pidAtom, XCB_ATOM_CARDINAL, 0, 1),
        nullptr));
    // A window without the property still gets a reply, but with an empty value; only exactly one
    // 32-bit number is accepted.
    if (!reply || xcb_get_property_value_length(reply.get()) != sizeof(std::uint32_t))
        return std::nullopt;
    std::uint32_t pid = 0;
    std::memcpy(&pid, xcb_get_property_value(reply.get()), sizeof pid);
    return static_cast<pid_t>(pid);
}

std::optional<WindowWatch::Size> WindowWatch::sizeOf(xcb_window_t window) {
    const auto reply = owned(
        xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr));
    if (!reply)
        return std::nullopt;
    return Size{reply->width, reply->height};
}

std::optional<std::size_t> WindowWatch::contentDigest(xcb_window_t window, Size size) {
    const auto reply =
        owned(xcb_get_image_reply(m_connection,
                                  xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0,
                                                0, size.width, size.height, ~std::uint32_t{0}),
                                  nullptr));
    if (!reply)
        return std::nullopt;
    // The view borrows the reply's memory, so the hash is taken while the reply is still alive.
    // Digests serve only to tell equal pictures from different ones.
    const std::string_view pixels(reinterpret_cast<const char*>(xcb_get_image_data(reply.get())),
                                  static_cast<std::size_t>(xcb_get_image_data_length(reply.get())));
    return std::hash<std::string_view>{}(pixels);
}
