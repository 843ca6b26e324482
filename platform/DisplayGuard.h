#pragma once

namespace platform {

// Qt aborts, with a core dump, when its platform plugin finds no display to connect to; a plugin
// that does start may still find no screen at all. Until release() is called, a guard turns the
// abort into one line on the error stream and exit status 2, and keeps back the platform
// plugin's own warnings that lead up to it; release() reports a start without a screen the same
// way. The line names each display that Qt tried, an X11 or a Wayland one, and tells a display
// that could not be opened from one that is not set.
class DisplayGuard {
public:
    explicit DisplayGuard(const char* programName);
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;

    // Called once the application object exists: false, after the line has been printed, when
    // the platform has no screen to show a window on.
    bool release();

    static constexpr int kNoDisplayStatus = 2;

private:
    bool m_active = true;
};

} // namespace platform
