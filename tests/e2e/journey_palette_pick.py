"""In the "палитра" view a press picks exactly the colour the screen shows under the pointer."""

import journey
import tonarik
from polling import check, wait_for

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
# The spectrum runs from a white band along its top to a black band along its bottom, across
# its whole width; no other view shows such long runs of both.
BAND_LENGTH = 200
START_HEX = "#9370D8"


def longest_run(image, y, colour, left, right):
    """(length, first x) of the longest run of that colour on row y between left and right."""
    best, best_start, length = 0, left, 0
    for x in range(left, right):
        length = length + 1 if image.pixel(x, y) == colour else 0
        if length > best:
            best, best_start = length, x - length + 1
    return best, best_start


def spectrum(image):
    """(left, white band row, black band row) of the spectrum shown in the view, or None."""
    left, top, right, bottom = tonarik.VIEW_AREA
    white = black = None
    for y in range(top, bottom):
        length, start = longest_run(image, y, WHITE, left, right)
        if white is None and length >= BAND_LENGTH:
            white = (start, y)
        length, _ = longest_run(image, y, BLACK, left, right)
        if white is not None and length >= BAND_LENGTH:
            black = y
    return None if white is None or black is None else (white[0], white[1], black)


def show_palette(program, x):
    """Chooses the "палитра" view and waits for its spectrum: (left, white row, black row)."""
    program.click(tonarik.VIEW_PALETTE)
    return wait_for(
        "the spectrum palette on screen", lambda: spectrum(x.grab(program.main.id)),
        accept=lambda found: found is not None)


def hex_code(colour):
    return "#" + "".join(f"{level:02X}" for level in colour)


def palette_pick(session):
    x = session.x
    program = tonarik.Tonarik(session)
    left, white_row, black_row = show_palette(program, x)

    # Aim at the vivid middle of the spectrum, a sixth of the way across: the yellows.
    point = (left + 40, (white_row + black_row) // 2)
    x.move_pointer(*program.on_screen(point))
    shown = x.grab(program.main.id).pixel(*point)
    expected = hex_code(shown)
    check(expected != START_HEX, f"the point aimed at shows the start colour {expected}")

    program.click(point)
    program.copy(tonarik.COPY_HEX, expected)


if __name__ == "__main__":
    journey.run(palette_pick)
