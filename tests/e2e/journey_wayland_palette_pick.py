"""On Wayland, in the "палитра" view, a press picks exactly the colour that grim shows under the
pointer, at a point in the yellows and at one in the blues."""

import journey
import tonarik
from journey_palette_pick import hex_code, show_palette
from polling import check
from waylanddesktop import WaylandDesktop

START_HEX = "#9370D8"
# Fractions of the spectrum's width, from its left edge, at its middle row.
AIMS = [("the yellows", 1 / 6), ("the blues", 4 / 6)]


def palette_pick(session):
    x = session.x
    program = tonarik.Tonarik(session)
    left, white_row, black_row = show_palette(program, x)
    right = tonarik.VIEW_AREA[2]

    seen = {START_HEX}
    for name, fraction in AIMS:
        point = (left + int((right - left) * fraction), (white_row + black_row) // 2)
        # grim draws the cursor into its pictures: the screen under the pointer is read with
        # the pointer parked away from the window.
        program.park_pointer()
        expected = hex_code(x.grab(program.main.id).pixel(*point))
        check(expected not in seen, f"the point in {name} shows {expected}, a colour already "
              "seen: the pick would prove nothing")
        seen.add(expected)
        program.click(point)
        program.copy(tonarik.COPY_HEX, expected)


if __name__ == "__main__":
    journey.run(palette_pick, desktop=WaylandDesktop)
