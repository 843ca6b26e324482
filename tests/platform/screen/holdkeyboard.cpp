// Holds the keyboard of an X server as a desktop's shortcut holds it while its keys are down: it
// grabs it, says "held" on its standard output, and lets go and ends at the end of its input.
// Usage: tonarik_holdkeyboard, with DISPLAY naming the server
#include <cstdio>
#include <cstdlib>
#include <xcb/xcb.h>

int main() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        std::fprintf(stderr, "tonarik_holdkeyboard: cannot connect to the X server\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_grab_keyboard_reply_t* grab =
        xcb_grab_keyboard_reply(connection,
                                xcb_grab_keyboard(connection, 0, root, XCB_CURRENT_TIME,
                                                  XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
                                nullptr);
    const bool held = grab != nullptr && grab->status == XCB_GRAB_STATUS_SUCCESS;
    std::free(grab);
    if (!held) {
        std::fprintf(stderr, "tonarik_holdkeyboard: the keyboard could not be grabbed\n");
        xcb_disconnect(connection);
        return 1;
    }
    std::puts("held");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    xcb_ungrab_keyboard(connection, XCB_CURRENT_TIME);
    xcb_disconnect(connection);
    return 0;
}
