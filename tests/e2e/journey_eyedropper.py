"""The eyedropper on the colour strip picks the colour of a pixel anywhere on the screen, here
the root window's, painted a known colour with xsetroot: a drag from the strip to it, and a
click on the strip followed by a click on it. Escape cancels the pick; the window does not move.
Run at screen scale 1 and 2: the pixel read is the one under the pointer."""

import shutil

import journey
import tonarik
from polling import check

# Points of the root window well away from the main window, which stands centred.
ROOT_POINTS = [(20, 20), (40, 1000)]
COLOURS = ["#3A7B2C", "#C81E64", "#0D0E0F"]


def paint_root(session, colour):
    session.x.run("xsetroot", "-solid", colour)


def eyedropper(session):
    check(shutil.which("xsetroot") is not None,
          "this journey needs xsetroot (Debian package x11-xserver-utils)")
    scale = session.args.scale
    program = tonarik.Tonarik(session, scale=scale)
    place = program.main_window()

    # A drag from the strip to the root, released there.
    paint_root(session, COLOURS[0])
    strip = program.on_screen(tonarik.COLOUR_STRIP)
    session.x.press(*strip)
    for step in range(1, 5):
        session.x.move_pointer(strip[0] + (ROOT_POINTS[0][0] - strip[0]) * step // 4,
                               strip[1] + (ROOT_POINTS[0][1] - strip[1]) * step // 4)
    session.x.release()
    program.park_pointer()
    program.copy(tonarik.COPY_HEX, COLOURS[0])

    # A click on the strip, then a click on the root.
    paint_root(session, COLOURS[1])
    session.x.click(*strip)
    session.x.click(*ROOT_POINTS[1])
    program.park_pointer()
    program.copy(tonarik.COPY_HEX, COLOURS[1])

    # Escape after a click on the strip: the next click on the root picks nothing.
    paint_root(session, COLOURS[2])
    session.x.click(*strip)
    session.x.keys("Escape")
    session.x.click(*ROOT_POINTS[0])
    program.park_pointer()
    program.copy(tonarik.COPY_DECIMAL, tonarik.decimal_of(COLOURS[1]))

    now = program.main_window()
    check((now.x, now.y) == (place.x, place.y),
          f"the main window moved from {place.x}, {place.y} to {now.x}, {now.y}")


def add_arguments(parser):
    parser.add_argument("--scale", type=float, default=1, help="the screen scale to run at")


if __name__ == "__main__":
    journey.run(eyedropper, add_arguments)
