#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <sys/types.h>
#include <xcb/xcb.h>

// An observer on the X server: it sees top-level windows being mapped, tells which process
// owns one, reads back what a window shows, and sees a program take the keyboard and the
// pointer. It must be the only program on the screen but the one observed: with no other
// window, the root window has the focus and the pointer, and a grab takes both from it. It connects
// to the display that DISPLAY names and must exist before the observed program starts, so that no
// map is missed.
class WindowWatch {
public:
    using Clock = std::chrono::steady_clock;

    struct Size {
        std::uint16_t width = 0;
        std::uint16_t height = 0;
    };

    WindowWatch();
    ~WindowWatch();
    WindowWatch(const WindowWatch&) = delete;
    WindowWatch& operator=(const WindowWatch&) = delete;

    bool isConnected() const;

    // Waits for the first top-level window of the process, larger than one pixel, to be mapped
    // and returns it, or 0 if the deadline passes or keepWaiting() turns false first.
    xcb_window_t waitForMappedWindow(pid_t owner, Clock::time_point deadline,
                                     const std::function<bool()>& keepWaiting);

    // When, since the last forgetGrabs(), the events read so far showed both the keyboard and
    // the pointer taken from the root window by a grab; nothing where they did not.
    std::optional<Clock::time_point> bothGrabbedAt() const;
    void forgetGrabs();

    std::optional<Size> sizeOf(xcb_window_t window);

    // A digest of the pixels the window shows, or nothing if they cannot be read.
    std::optional<std::size_t> contentDigest(xcb_window_t window, Size size);

private:
    std::optional<pid_t> ownerOf(xcb_window_t window);
    void noteGrab(const xcb_generic_event_t& event);

    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = 0;
    xcb_atom_t m_pidAtom = 0;
    std::optional<Clock::time_point> m_keyboardGrabbedAt;
    std::optional<Clock::time_point> m_pointerGrabbedAt;
};
