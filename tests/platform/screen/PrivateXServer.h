#pragma once

#include <string>
#include <sys/types.h>

// A virtual X server (Xvfb) of the test's own, on a display number it picks itself, so that
// tests running side by side never share or fight over a display. Started before the
// application object, which then connects to it through DISPLAY; ended with the test, also
// when the test is killed or aborts.
class PrivateXServer {
public:
    PrivateXServer() = default;
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;
    ~PrivateXServer();

    // Starts the server with one screen of the given size and depth ("1280x1024x24") and
    // waits until it takes clients; false, with the reason in error(), when it does not.
    bool start(const std::string& screen);

    // ":N", once started.
    const std::string& display() const { return m_display; }
    const std::string& error() const { return m_error; }

private:
    pid_t m_pid = -1;
    std::string m_display;
    std::string m_error;
};
