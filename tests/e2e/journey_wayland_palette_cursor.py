"""On Wayland the pointer over the spectrum palette shows the palette cursor: four white
arrowheads with a black outline, each pointing at the hot spot, which lies under the pointer;
the hot-spot pixel mid grey, as Wayland cannot invert the screen; every other pixel shows the
palette through. grim draws the cursor into its pictures in sway's headless backend."""

import journey
import tonarik
from journey_palette_pick import show_palette
from polling import wait_for
from waylanddesktop import WaylandDesktop

SIZE = 32
HOT_SPOT = (15, 15)
BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
CENTRE_WITHOUT_INVERSION = (128, 128, 128)
# The top-left arrowhead, rows 5 to 13 and columns 5 to 13 of the cursor: B black, W white.
# The other three are its mirror images about row and column 15.
ART_CORNER = 5
TOP_LEFT_ARROWHEAD = [
    "...B.....",
    "...BB....",
    "...BWB...",
    "BBBBWWB..",
    ".BWWWWWB.",
    "..BWWWWWB",
    "...BWWWWB",
    "....BWWWB",
    ".....BBBB",
]
COLOURS = {"B": BLACK, "W": WHITE}


def drawn_colour(x, y):
    """The colour the cursor draws at its pixel x, y, or None where it is transparent."""
    if (x, y) == HOT_SPOT:
        return CENTRE_WITHOUT_INVERSION
    row = (y if y <= HOT_SPOT[1] else 2 * HOT_SPOT[1] - y) - ART_CORNER
    column = (x if x <= HOT_SPOT[0] else 2 * HOT_SPOT[0] - x) - ART_CORNER
    if 0 <= row < len(TOP_LEFT_ARROWHEAD) and 0 <= column < len(TOP_LEFT_ARROWHEAD[row]):
        return COLOURS.get(TOP_LEFT_ARROWHEAD[row][column])
    return None


def cursor_faults(shown, bare, pointer):
    """What the screen shows otherwise than the cursor drawn around the pointer: a line of
    text, empty where all agrees."""
    faults = []
    for y in range(SIZE):
        for x in range(SIZE):
            at = (pointer[0] - HOT_SPOT[0] + x, pointer[1] - HOT_SPOT[1] + y)
            drawn = drawn_colour(x, y)
            expected = bare.pixel(*at) if drawn is None else drawn
            if shown.pixel(*at) != expected:
                faults.append(f"({x}, {y}) is {shown.pixel(*at)}, not {expected}")
    if not faults:
        return ""
    return f"{len(faults)} of the cursor's pixels differ, first " + "; ".join(faults[:4])


def palette_cursor(session):
    x = session.x
    program = tonarik.Tonarik(session)
    left, white_row, black_row = show_palette(program, x)

    program.park_pointer()
    bare = x.grab_screen()
    pointer = program.on_screen((left + 60, (white_row + black_row) // 2))
    x.move_pointer(*pointer)
    wait_for(f"the palette cursor with its hot spot at {pointer}",
             lambda: cursor_faults(x.grab_screen(), bare, pointer),
             accept=lambda faults: not faults)


if __name__ == "__main__":
    journey.run(palette_cursor, desktop=WaylandDesktop)
