"""On Wayland a press on a control, dragged like a press on the bare surface, never hands the
window to the compositor to move: with the button still held, the window stays put however the
pointer moves on. A drag on the bare surface afterwards still moves it.

Before the window is looked at, the screen shows that the program has handled the drag: it
handles what it is sent in order, and what it asks of the compositor reaches it before the
picture it draws next. For the controls that take no keyboard focus, a key goes to the red
track bar, which holds the focus, and the colour strip shows the new red level; for the text
box, which takes the focus, the selection the drag made is drawn."""

import compositordrag
import journey
import tonarik
from polling import JourneyFailure, check, wait_for
from waylanddesktop import WaylandDesktop

START_RED = 147
# A point of the colour strip away from where the pointer goes.
STRIP_SAMPLE = (20, tonarik.COLOUR_STRIP[1])
# A drawn selection's pixels have a strong colour, unlike the black, white and greys of text
# and of the text cursor.
STRONG_COLOUR = 60
SELECTION_PIXELS = 20
DECIMAL_BOX_AREA = (tonarik.DECIMAL_BOX[0] - 50, tonarik.DECIMAL_BOX[1] - 8,
                    tonarik.DECIMAL_BOX[0] + 50, tonarik.DECIMAL_BOX[1] + 8)
# A move with the button still held, after the program has handled the drag.
MOVE_ON = (7, 5)


class HandledDrag:
    """Ways to see on the screen that the program has handled everything sent to it so far."""

    def __init__(self, session, program):
        self._x = session.x
        self._program = program
        self._red = START_RED

    def _window(self):
        return self._x.grab(self._program.main.id)

    def red_in_strip(self):
        return self._window().pixel(*STRIP_SAMPLE)[0]

    def selection_pixels(self):
        image = self._window()
        left, top, right, bottom = DECIMAL_BOX_AREA
        return sum(1 for y in range(top, bottom) for x in range(left, right)
                   if max(image.pixel(x, y)) - min(image.pixel(x, y)) > STRONG_COLOUR)

    def key_to_red_track_bar(self):
        self._x.keys("Right")
        self._red += 1
        wait_for(f"red {self._red} in the colour strip after a key to the red track bar",
                 self.red_in_strip, accept=lambda red: red == self._red)

    def selection_in_decimal_box(self):
        wait_for("a selection drawn in the decimal value box", self.selection_pixels,
                 accept=lambda count: count >= SELECTION_PIXELS)


# What is pressed, how far the pointer goes with the button held, and how the journey sees
# that the program has handled it. The text box comes last: it takes the keyboard focus.
CONTROLS = [
    ("the colour strip", tonarik.COLOUR_STRIP, (90, 60), HandledDrag.key_to_red_track_bar),
    ('the frame "Вид отображения"', tonarik.FRAME1_EMPTY_PART, (90, 60),
     HandledDrag.key_to_red_track_bar),
    ("the decimal value box", tonarik.DECIMAL_BOX, (-45, 0),
     HandledDrag.selection_in_decimal_box),
]


def press_on_control(session):
    x = session.x
    program = tonarik.Tonarik(session)
    handled = HandledDrag(session, program)
    program.focus()
    check(handled.selection_pixels() < SELECTION_PIXELS,
          "the decimal value box shows a selection before any drag on it")
    # "Помощь" holds the focus at start; Tab hands it to the red track bar.
    x.keys("Tab")
    handled.key_to_red_track_bar()

    for control, point, by, seen_handled in CONTROLS:
        before = program.main_window()
        program.press_and_move(point, by)
        seen_handled(handled)
        # Were the window in the compositor's hands, this move would carry it along.
        x.move_pointer_by(*MOVE_ON)
        after = program.main_window()
        x.release()
        program.park_pointer()
        check((after.x, after.y) == (before.x, before.y),
              f"a drag that started on {control} moved the window from "
              f"{(before.x, before.y)} to {(after.x, after.y)}")

    try:
        compositordrag.drag_window(session, program, (-40, 25))
    except JourneyFailure as failure:
        raise JourneyFailure("after the presses on controls, a drag on the bare surface did "
                             f"not move the window ({failure})") from None


if __name__ == "__main__":
    journey.run(press_on_control, desktop=WaylandDesktop)
