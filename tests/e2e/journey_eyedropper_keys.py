"""The eyedropper from the keyboard, with its loupe, on a root window whose every device pixel
has a colour of its own: the shortcut starts a pick where the pointer is, the loupe beside the
pointer shows the pixels around it magnified, three Right presses move the pointer three device
pixels to the right and Enter picks the pixel there; a click after a click on the strip picks
the very device pixel clicked; Escape leaves everything as it was. Run at screen scale 1 and 2."""

import journey
import tonarik
from polling import check, wait_for
from screenfinding import patch_of_colour

# The hot spot, in device pixels, well away from the main window, which stands centred; an odd
# one, which at scale 2 lies inside a logical pixel.
HOT_SPOT = (101, 901)
# The loupe draws each screen pixel as a square of at least this many logical pixels a side.
SMALLEST_SQUARE = 7


def code_of(rgb):
    return "#%02X%02X%02X" % rgb


def screen_row(session, x, y, count):
    """The colours of count device pixels of the screen from x, y on to the right."""
    row = session.x.grab(0, part=(x, y, count, 1))
    return [row.pixel(i, 0) for i in range(count)]


def check_magnified(session, loupe, colours, scale):
    """The loupe shows the pixels left of, at and right of the hot spot as squares of their
    colours, side by side in that order."""
    picture = session.x.grab(loupe.id)
    side = SMALLEST_SQUARE * scale
    centres = []
    for colour in colours:
        box = patch_of_colour(picture, colour, (0, 0, picture.width, picture.height))
        check(box is not None, f"the loupe does not show {code_of(colour)}")
        width, height = box[2] - box[0], box[3] - box[1]
        check(width >= side and height >= side,
              f"the loupe shows {code_of(colour)} as {width} x {height} pixels, not a square "
              f"of {side} or more")
        centres.append(((box[0] + box[2]) / 2, (box[1] + box[3]) / 2))
    for left, right in zip(centres, centres[1:]):
        check(right[0] - left[0] >= side and abs(right[1] - left[1]) <= 1,
              f"the loupe's squares stand at {centres}, not side by side from left to right")


def wait_until_gone(session, window):
    wait_for("the loupe to go", lambda: session.x.attributes(window.id).get("Map State"),
             accept=lambda state: state != "IsViewable")


def eyedropper_keys(session):
    scale = session.args.scale
    session.x.run(session.args.pattern)
    program = tonarik.Tonarik(session, scale=scale)
    place = program.main_window()
    x, y = HOT_SPOT
    colours = screen_row(session, x - 1, y, 7)
    check(len(set(colours)) == len(colours),
          f"the root window's pattern repeats a colour in {[code_of(c) for c in colours]}")

    # The shortcut, with the pointer resting on the hot spot.
    program.focus()
    session.x.move_pointer(x, y)
    before = {window.id for window in session.x.top_level_windows()}
    session.x.keys(tonarik.EYEDROPPER_KEY)
    loupe = session.x.new_window(before, "the loupe beside the pointer")
    check_magnified(session, loupe, colours[0:3], scale)

    # Three device pixels to the right, and Enter.
    session.x.keys("Right", "Right", "Right")
    wait_for(f"the pointer three device pixels right of {HOT_SPOT}", session.x.pointer,
             accept=lambda at: at == (x + 3, y))
    check_magnified(session, loupe, colours[3:6], scale)
    session.x.keys("Return")
    wait_until_gone(session, loupe)
    program.park_pointer()
    program.copy(tonarik.COPY_HEX, code_of(colours[4]))

    # A click on the strip, then a click on a device pixel of its own.
    session.x.click(*program.on_screen(tonarik.COLOUR_STRIP))
    session.x.click(x + 5, y)
    program.park_pointer()
    program.copy(tonarik.COPY_HEX, code_of(colours[6]))

    # Escape after the shortcut and a move: the colour, the pointer's freedom and the window
    # stay as they were.
    program.focus()
    session.x.move_pointer(x, y)
    session.x.keys(tonarik.EYEDROPPER_KEY)
    loupe = session.x.new_window(before, "the loupe beside the pointer")
    session.x.keys("Right", "Escape")
    wait_until_gone(session, loupe)
    session.x.click(x, y)
    program.park_pointer()
    program.copy(tonarik.COPY_DECIMAL, tonarik.decimal_of(code_of(colours[6])))
    now = program.main_window()
    check((now.x, now.y) == (place.x, place.y),
          f"the main window moved from {place.x}, {place.y} to {now.x}, {now.y}")


def add_arguments(parser):
    parser.add_argument("--scale", type=float, default=1, help="the screen scale to run at")
    parser.add_argument("--pattern", required=True,
                        help="the program that lays a pattern on the root window")


if __name__ == "__main__":
    journey.run(eyedropper_keys, add_arguments)
