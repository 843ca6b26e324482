"""Makes the pictures of the README: the main window as it opens, the colour strip's tooltip
that tells how its eyedropper is used, and the about box."""

import os

import journey
import pngimage
import tonarik
from polling import check, wait_for

MAIN_PICTURE = "main-window.png"
ABOUT_PICTURE = "about-box.png"
EYEDROPPER_PICTURE = "eyedropper.png"
# Room around the main window and the tooltip in the eyedropper's picture.
MARGIN = 8


def save(session, window, folder, name):
    """Grabs the window into the folder, replacing the picture there only once it is whole."""
    ready = os.path.join(session.workdir, name)
    session.x.grab(window.id, ready)
    picture = pngimage.read_png(ready)
    check((picture.width, picture.height) == (window.width, window.height),
          f"{name} is {picture.width} x {picture.height}, the window "
          f"{window.width} x {window.height}")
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
    tip = wait_for("the colour strip's tooltip",
                   lambda: next((w for w in session.x.top_level_windows() if w.id not in before
                                 and session.x.attributes(w.id).get("Map State") == "IsViewable"),
                                None),
                   accept=lambda window: window is not None)
    left, top = min(main.x, tip.x) - MARGIN, min(main.y, tip.y) - MARGIN
    right = max(main.x + main.width, tip.x + tip.width) + MARGIN
    bottom = max(main.y + main.height, tip.y + tip.height) + MARGIN
    ready = os.path.join(session.workdir, EYEDROPPER_PICTURE)
    session.x.grab(0, ready, (left, top, right - left, bottom - top))
    os.replace(ready, os.path.join(folder, EYEDROPPER_PICTURE))
    program.park_pointer()

    about = program.open_about_box()
    save(session, about, folder, ABOUT_PICTURE)


def arguments(parser):
    parser.add_argument("--docs", required=True, help="the folder the pictures go to")


if __name__ == "__main__":
    journey.run(screenshots, arguments)
