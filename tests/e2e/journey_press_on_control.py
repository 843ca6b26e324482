"""A press on a control, dragged like a press on the bare surface, moves the window not at all.

The window's place cannot be awaited to stay put, so each press on a control is followed by a
drag on the bare surface: the program handles the two in order, and the window must end where
the second drag alone takes it from where it stood before the first."""

import journey
import tonarik
from polling import JourneyFailure

CONTROL_MOVE = (90, 60)
BARE_MOVE = (-40, 25)
CONTROLS = {
    "the decimal value box": tonarik.DECIMAL_BOX,
    "the colour strip": tonarik.COLOUR_STRIP,
    'the frame "Вид отображения"': tonarik.FRAME1_EMPTY_PART,
}


def press_on_control(session):
    program = tonarik.Tonarik(session)
    for control, point in CONTROLS.items():
        start = program.main_window()
        program.drag(point, CONTROL_MOVE)
        try:
            program.drag_window(BARE_MOVE, expected=(start.x + BARE_MOVE[0],
                                                     start.y + BARE_MOVE[1]))
        except JourneyFailure as failure:
            raise JourneyFailure(f"a drag that started on {control} moved the window "
                                 f"({failure})") from None


if __name__ == "__main__":
    journey.run(press_on_control)
