"""Dragging the main window where the compositor moves windows, as on Wayland.

The program hands a drag to the compositor at the first pointer move after a press on its bare
surface; from then on sway keeps the window at the offset from the pointer that it finds at
that moment, until the button is released. So the pointer creeps on one pixel at a time after
the press until the window is seen to follow; then a move of the pointer by (dx, dy) must move
the window by exactly as much."""

import tonarik
from polling import JourneyFailure, check, wait_for

CREEP = (1, 0)


def _place(program):
    window = program.main_window()
    return window.x, window.y


def drag_window(session, program, by, button=1):
    """Drags the main window by its bare surface with the button; returns its place before
    and after."""
    x = session.x
    before = _place(program)
    pointer = list(program.on_screen(tonarik.BARE_SURFACE))
    x.press(*pointer, button)

    def creep():
        pointer[0] += CREEP[0]
        pointer[1] += CREEP[1]
        x.move_pointer(*pointer)
        return _place(program)

    try:
        following = wait_for(f"the main window to follow the pointer after a press of button "
                             f"{button} on its bare surface and a move", creep,
                             accept=lambda place: place != before)
    except JourneyFailure:
        x.release(button)
        raise
    # The window has begun to follow: the place it was seen at goes with the pointer's place.
    grab = (pointer[0] - following[0], pointer[1] - following[1])
    target = (pointer[0] + by[0], pointer[1] + by[1])
    x.move_pointer(*target)
    expected = (target[0] - grab[0], target[1] - grab[1])
    wait_for(f"the main window at {expected} after the pointer moved by {by}",
             lambda: _place(program), accept=lambda place: place == expected)
    x.release(button)

    # Once released, the window stays where it was put, however the pointer moves on.
    program.park_pointer()
    after = _place(program)
    check(after == expected, f"the main window moved on to {after} after the release, "
          f"from {expected}")
    return before, after
