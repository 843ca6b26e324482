"""Makes the two pictures of the README: the main window as it opens, and the about box."""

import os

import journey
import pngimage
import tonarik
from polling import check

MAIN_PICTURE = "main-window.png"
ABOUT_PICTURE = "about-box.png"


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

    about = program.open_about_box()
    save(session, about, folder, ABOUT_PICTURE)


def arguments(parser):
    parser.add_argument("--docs", required=True, help="the folder the pictures go to")


if __name__ == "__main__":
    journey.run(screenshots, arguments)
