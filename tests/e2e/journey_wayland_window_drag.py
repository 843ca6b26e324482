"""On Wayland a press on the bare window surface, with the left button or the right, drags the
window through the compositor: once it follows the pointer it moves by as much as the pointer
does, across and down, back and up, and stays where it was released."""

import compositordrag
import journey
import tonarik
from waylanddesktop import WaylandDesktop

BUTTONS = (1, 3)  # left, right
MOVES = [(120, 80), (-250, -40)]


def window_drag(session):
    program = tonarik.Tonarik(session)
    for button in BUTTONS:
        for by in MOVES:
            compositordrag.drag_window(session, program, by, button)


if __name__ == "__main__":
    journey.run(window_drag, desktop=WaylandDesktop)
