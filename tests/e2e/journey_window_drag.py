"""A press on the bare window surface drags the window: it moves by as much as the pointer did,
across and down, back and up; a press and release without a move leaves it where it was."""

import journey
import tonarik

MOVES = [(120, 80), (-250, -40), (0, 0), (31, -7)]


def window_drag(session):
    program = tonarik.Tonarik(session)
    for by in MOVES:
        program.drag_window(by)


if __name__ == "__main__":
    journey.run(window_drag)
