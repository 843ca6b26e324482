"""The main window opens 410 x 252, centred on the screen, without decorations, and the hex code
it starts with copies as "#9370D8"."""

import journey
import tonarik
from polling import check

WINDOW_SIZE = (410, 252)
# _MOTIF_WM_HINTS: the flag that says the decorations field is set, and that field's value for
# "no title bar, no border".
DECORATIONS_FLAG = 0x2
NO_DECORATIONS = 0


def first_screen(session):
    program = tonarik.Tonarik(session)
    window = program.main_window()
    x = session.x

    check((window.width, window.height) == WINDOW_SIZE,
          f"the main window is {window.width} x {window.height}, not {WINDOW_SIZE}")
    screen_width, screen_height = x.screen_size()
    centred = ((screen_width - window.width) // 2, (screen_height - window.height) // 2)
    check(abs(window.x - centred[0]) <= 1 and abs(window.y - centred[1]) <= 1,
          f"the main window's corner is at {window.x}, {window.y}, not {centred}")

    # With no window manager running, a top-level window stays a child of the root window, so
    # the place above is the program's own; it asks for it as an ordinary managed window.
    attributes = x.attributes(window.id)
    check(attributes.get("Override Redirect State") == "no",
          f"the main window bypasses window managers: {attributes}")
    hints = x.motif_hints(window.id)
    check(hints is not None and len(hints) >= 3, f"the main window asks nothing about its "
          f"decorations: _MOTIF_WM_HINTS is {hints}")
    check(hints[0] & DECORATIONS_FLAG and hints[2] == NO_DECORATIONS,
          f"the main window asks for decorations: _MOTIF_WM_HINTS is {hints}")

    program.copy(tonarik.COPY_HEX, "#9370D8")


if __name__ == "__main__":
    journey.run(first_screen)
