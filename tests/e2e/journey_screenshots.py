"""Makes the pictures of the README: the main window as it opens, the colour strip's tooltip
that tells how its eyedropper is used, the eyedropper's loupe over the swatches, and the about
box."""

import os

import journey
import pngimage
import tonarik
from polling import check

MAIN_PICTURE = "main-window.png"
ABOUT_PICTURE = "about-box.png"
EYEDROPPER_PICTURE = "eyedropper.png"
LOUPE_PICTURE = "loupe.png"
# Room around the main window and the tooltip or the loupe in their pictures.
MARGIN = 8
# The loupe's hot spot rests on the swatches, where four of them meet, near this point.
LOUPE_NEAR = (50, 70)


def save(session, window, folder, name):
    """Grabs the window into the folder, replacing the picture there only once it is whole."""
    ready = os.path.join(session.workdir, name)
    session.x.grab(window.id, ready)
    picture = pngimage.read_png(ready)
    check((picture.width, picture.height) == (window.width, window.height),
          f"{name} is {picture.width} x {picture.height}, the window "
          f"{window.width} x {window.height}")
    os.replace(ready, os.path.join(folder, name))


def where_four_swatches_meet(picture, near):
    """The point of the window's picture nearest to near where its four pixels up and to the
    left are four colours."""
    left, top, right, bottom = tonarik.VIEW_AREA
    corners = [(x, y) for y in range(top + 1, bottom) for x in range(left + 1, right)
               if len({picture.pixel(x, y), picture.pixel(x - 1, y), picture.pixel(x, y - 1),
                       picture.pixel(x - 1, y - 1)}) == 4]
    check(bool(corners), "no four swatches meet in the view")
    return min(corners, key=lambda at: (at[0] - near[0]) ** 2 + (at[1] - near[1]) ** 2)


def save_around(session, windows, folder, name):
    """Grabs the part of the screen that holds the windows, with a margin, into the folder."""
    left = min(w.x for w in windows) - MARGIN
    top = min(w.y for w in windows) - MARGIN
    right = max(w.x + w.width for w in windows) + MARGIN
    bottom = max(w.y + w.height for w in windows) + MARGIN
    ready = os.path.join(session.workdir, name)
    session.x.grab(0, ready, (left, top, right - left, bottom - top))
    os.replace(ready, os.path.join(folder, name))


def screenshots(session):
    folder = session.args.docs
    os.makedirs(folder, exist_ok=True)
    program = tonarik.Tonarik(session)
    program.park_pointer()
    save(session, program.main_window(), folder, MAIN_PICTURE)

    # The pointer rests on the strip until its tooltip shows, a new window of the program's, on a
    # plain desktop.
    session.x.run("xsetroot", "-solid", "#D8D8D8")
    # Tooltips show over the window that has the keyboard.
    program.focus()
    main = program.main_window()
    before = {window.id for window in session.x.top_level_windows()}
    session.x.move_pointer(*program.on_screen(tonarik.COLOUR_STRIP))
    tip = session.x.new_window(before, "the colour strip's tooltip")
    save_around(session, [main, tip], folder, EYEDROPPER_PICTURE)
    program.park_pointer()

    # The loupe, with the pointer resting on the swatches, started from the keyboard.
    program.focus()
    corner = where_four_swatches_meet(session.x.grab(main.id), LOUPE_NEAR)
    session.x.move_pointer(*program.on_screen(corner))
    before = {window.id for window in session.x.top_level_windows()}
    session.x.keys(tonarik.EYEDROPPER_KEY)
    loupe = session.x.new_window(before, "the eyedropper's loupe")
    # The grabber waits until the loupe has painted: until two grabs in a row agree.
    session.x.grab(loupe.id)
    save_around(session, [main, loupe], folder, LOUPE_PICTURE)
    session.x.keys("Escape")
    program.park_pointer()

    about = program.open_about_box()
    save(session, about, folder, ABOUT_PICTURE)


def arguments(parser):
    parser.add_argument("--docs", required=True, help="the folder the pictures go to")


if __name__ == "__main__":
    journey.run(screenshots, arguments)
