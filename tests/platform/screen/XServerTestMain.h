#pragma once

#include "PrivateXServer.h"

#include <QTest>

#include <cstdio>
#include <string>

// The main() of a Qt test that runs on an X server of its own, with one screen of the size
// given: the server starts before the application object, which then connects to it, whatever
// the desktop the test was started from. The test object is made with the server's display.
template <typename Application, typename Test>
int runOnPrivateXServer(int argc, char** argv, int width, int height, const char* name) {
    PrivateXServer server;
    if (!server.start(std::to_string(width) + "x" + std::to_string(height) + "x24")) {
        std::fprintf(stderr, "%s: %s\n", name, server.error().c_str());
        return 1;
    }
    qputenv("DISPLAY", server.display().c_str());
    qunsetenv("WAYLAND_DISPLAY");
    qunsetenv("XDG_SESSION_TYPE");

    Application app(argc, argv);
    Test test(server.display());
    return QTest::qExec(&test, argc, argv);
}
