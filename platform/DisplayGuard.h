#pragma once

namespace platform {

// Qt aborts, with a core dump, when its platform plugin finds no display to connect to. Until
// release() is called, a guard turns that into one line on the error stream and exit status 2,
// and keeps back the platform plugin's own warnings that lead up to it.
class DisplayGuard {
public:
    explicit DisplayGuard(const char* programName);
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;

    void release();

private:
    bool m_active = true;
};

} // namespace platform
