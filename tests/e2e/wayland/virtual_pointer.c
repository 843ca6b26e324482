// A pointer for a compositor's seat that has none: a client of the wlr virtual pointer protocol
// that takes one command a line on its standard input and answers each with "ok" once the
// compositor has handled it (after a round trip), or with "error: ..." when it could not.
//
//   abs X Y       moves the pointer to X, Y of the output layout (given as WIDTH HEIGHT)
//   rel DX DY     moves it by DX, DY
//   down BUTTON   presses left, middle or right
//   up BUTTON     releases it
//
// Usage: tonarik_virtual_pointer WIDTH HEIGHT, with WAYLAND_DISPLAY naming the compositor.
// It says "ready" once its pointer exists, and ends at the end of its input.

#include <linux/input-event-codes.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <wayland-client.h>

// The two interfaces of the protocol, as the compositor knows them. Only the requests up to
// the last one used need to be known here; they are listed in the protocol's order so that
// each request keeps its number.
enum {
    kPointerMotion,
    kPointerMotionAbsolute,
    kPointerButton,
    kPointerAxis,
    kPointerFrame,
    kPointerAxisSource,
    kPointerAxisStop,
    kPointerAxisDiscrete,
    kPointerDestroy,
};
enum { kManagerCreateVirtualPointer };

// wl_message takes its argument types through a pointer to non-const.
static const struct wl_interface* kNoTypes[5] = {NULL};

static const struct wl_message kPointerRequests[] = {
    [kPointerMotion] = {"motion", "uff", kNoTypes},
    [kPointerMotionAbsolute] = {"motion_absolute", "uuuuu", kNoTypes},
    [kPointerButton] = {"button", "uuu", kNoTypes},
    [kPointerAxis] = {"axis", "uuf", kNoTypes},
    [kPointerFrame] = {"frame", "", kNoTypes},
    [kPointerAxisSource] = {"axis_source", "u", kNoTypes},
    [kPointerAxisStop] = {"axis_stop", "uu", kNoTypes},
    [kPointerAxisDiscrete] = {"axis_discrete", "uufi", kNoTypes},
    [kPointerDestroy] = {"destroy", "", kNoTypes},
};

static const struct wl_interface kPointerInterface = {
    "zwlr_virtual_pointer_v1", 1, sizeof kPointerRequests / sizeof kPointerRequests[0],
    kPointerRequests,          0, NULL,
};

static const struct wl_interface* kCreateTypes[] = {&wl_seat_interface, &kPointerInterface};

static const struct wl_message kManagerRequests[] = {
    [kManagerCreateVirtualPointer] = {"create_virtual_pointer", "?on", kCreateTypes},
};

static const struct wl_interface kManagerInterface = {
    "zwlr_virtual_pointer_manager_v1", 1, 1, kManagerRequests, 0, NULL,
};

struct Globals {
    struct wl_seat* seat;
    struct wl_proxy* manager;
};

static void announce(void* data, struct wl_registry* registry, uint32_t name, const char* interface,
                     uint32_t version) {
    (void)version;
    struct Globals* globals = data;
    if (strcmp(interface, wl_seat_interface.name) == 0 && globals->seat == NULL) {
        globals->seat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
    } else if (strcmp(interface, kManagerInterface.name) == 0) {
        globals->manager = wl_registry_bind(registry, name, &kManagerInterface, 1);
    }
}

static void withdraw(void* data, struct wl_registry* registry, uint32_t name) {
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener kRegistryListener = {announce, withdraw};

struct ButtonName {
    const char* name;
    uint32_t code;
};

static const struct ButtonName kButtons[] = {
    {"left", BTN_LEFT},
    {"middle", BTN_MIDDLE},
    {"right", BTN_RIGHT},
};

static int buttonCode(const char* name, uint32_t* code) {
    for (size_t i = 0; i < sizeof kButtons / sizeof kButtons[0]; ++i) {
        if (strcmp(name, kButtons[i].name) == 0) {
            *code = kButtons[i].code;
            return 1;
        }
    }
    return 0;
}

static uint32_t milliseconds(void) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (uint32_t)(now.tv_sec * 1000 + now.tv_nsec / 1000000);
}

struct Extent {
    uint32_t width;
    uint32_t height;
};

// Sends one command's requests, ending with a frame; returns an error text, or NULL.
static const char* send(struct wl_proxy* pointer, struct Extent extent, const char* line) {
    char verb[8];
    char word[16];
    int x;
    int y;
    const uint32_t version = wl_proxy_get_version(pointer);
    if (sscanf(line, "abs %d %d", &x, &y) == 2) {
        if (x < 0 || y < 0 || (uint32_t)x > extent.width || (uint32_t)y > extent.height)
            return "abs lies outside the layout";
        wl_proxy_marshal_flags(pointer, kPointerMotionAbsolute, NULL, version, 0, milliseconds(),
                               (uint32_t)x, (uint32_t)y, extent.width, extent.height);
    } else if (sscanf(line, "rel %d %d", &x, &y) == 2) {
        wl_proxy_marshal_flags(pointer, kPointerMotion, NULL, version, 0, milliseconds(),
                               wl_fixed_from_int(x), wl_fixed_from_int(y));
    } else if (sscanf(line, "%7s %15s", verb, word) == 2 &&
               (strcmp(verb, "down") == 0 || strcmp(verb, "up") == 0)) {
        uint32_t code;
        if (!buttonCode(word, &code))
            return "the button is left, middle or right";
        const uint32_t state = strcmp(verb, "down") == 0 ? WL_POINTER_BUTTON_STATE_PRESSED
                                                         : WL_POINTER_BUTTON_STATE_RELEASED;
        wl_proxy_marshal_flags(pointer, kPointerButton, NULL, version, 0, milliseconds(), code,
                               state);
    } else {
        return "the commands are abs X Y, rel DX DY, down BUTTON and up BUTTON";
    }
    wl_proxy_marshal_flags(pointer, kPointerFrame, NULL, version, 0);
    return NULL;
}

static int parseExtent(const char* text, uint32_t* value) {
    char* end;
    const long parsed = strtol(text, &end, 10);
    if (*text == '\0' || *end != '\0' || parsed <= 0 || parsed > 1000000)
        return 0;
    *value = (uint32_t)parsed;
    return 1;
}

int main(int argc, char** argv) {
    struct Extent extent;
    if (argc != 3 || !parseExtent(argv[1], &extent.width) ||
        !parseExtent(argv[2], &extent.height)) {
        fprintf(stderr, "usage: %s WIDTH HEIGHT (of the output layout)\n", argv[0]);
        return 2;
    }
    struct wl_display* display = wl_display_connect(NULL);
    if (display == NULL) {
        fprintf(stderr, "cannot reach the compositor named by WAYLAND_DISPLAY\n");
        return 1;
    }
    struct Globals globals = {NULL, NULL};
    struct wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistryListener, &globals);
    wl_display_roundtrip(display);
    if (globals.manager == NULL) {
        fprintf(stderr, "the compositor offers no %s\n", kManagerInterface.name);
        return 1;
    }
    struct wl_proxy* pointer =
        wl_proxy_marshal_flags(globals.manager, kManagerCreateVirtualPointer, &kPointerInterface,
                               wl_proxy_get_version(globals.manager), 0, globals.seat, NULL);
    if (wl_display_roundtrip(display) < 0) {
        fprintf(stderr, "the compositor refused a virtual pointer\n");
        return 1;
    }
    printf("ready\n");
    fflush(stdout);

    char line[128];
    while (fgets(line, sizeof line, stdin) != NULL) {
        const char* error = send(pointer, extent, line);
        if (error != NULL) {
            printf("error: %s\n", error);
        } else if (wl_display_roundtrip(display) < 0) {
            printf("error: the connection to the compositor broke\n");
            fflush(stdout);
            return 1;
        } else {
            printf("ok\n");
        }
        fflush(stdout);
    }
    wl_proxy_marshal_flags(pointer, kPointerDestroy, NULL, wl_proxy_get_version(pointer),
                           WL_MARSHAL_FLAG_DESTROY);
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return 0;
}
