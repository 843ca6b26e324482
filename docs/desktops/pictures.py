"""Makes the pictures of this folder: both windows side by side, the main window as it opens and
the about box, under Qt's GTK platform theme on a private virtual X server, once for each
desktop set-up, with the desktop's font and theme set as GNOME sets them."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests",
                                "e2e"))

import journey  # noqa: E402
import tonarik  # noqa: E402
from polling import check, wait_for  # noqa: E402

# The name of each picture, the font GTK gives programs, and its theme.
DESKTOPS = [
    ("dejavu", "DejaVu Sans 9", "Adwaita"),
    ("noto", "Noto Sans 10", "Adwaita"),
    ("cantarell", "Cantarell 11", "Adwaita"),
    ("dark", "Cantarell 11", "Adwaita-dark"),
]
# Room around and between the two windows, on a plain desktop.
MARGIN = 8
DESKTOP_COLOUR = "#D8D8D8"

SETTINGS = """[Settings]
gtk-font-name={font}
gtk-theme-name={theme}
"""


def set_up_gtk(session, font, theme):
    folder = os.path.join(session.private_dirs["XDG_CONFIG_HOME"], "gtk-3.0")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "settings.ini"), "w", encoding="utf-8") as file:
        file.write(SETTINGS.format(font=font, theme=theme))


def place(session, window, x, y):
    """Moves a window, as only a user's window manager would, where no window manager runs."""
    session.x.run("xdotool", "windowmove", "--sync", str(window.id), str(x), str(y))
    wait_for(f"window {window.id} at {x}, {y}", lambda: session.x.window(window.id),
             accept=lambda moved: moved is not None and (moved.x, moved.y) == (x, y))


def picture(session, name, font, theme):
    set_up_gtk(session, font, theme)
    program = tonarik.Tonarik(session, environment={"QT_QPA_PLATFORMTHEME": "gtk3"})
    program.park_pointer()
    main = program.main_window()
    program.drag_window((MARGIN - main.x, MARGIN - main.y))
    main = program.main_window()
    about = program.open_about_box()
    place(session, about, main.x + main.width + MARGIN, MARGIN)
    about = session.x.window(about.id)
    program.park_pointer()

    width = about.x + about.width + MARGIN
    height = max(main.height, about.height) + 2 * MARGIN
    ready = os.path.join(session.workdir, f"{name}.png")
    shown = session.x.grab(0, ready, (0, 0, width, height))
    check((shown.width, shown.height) == (width, height),
          f"{name}.png is {shown.width} x {shown.height}, not {width} x {height}")
    os.replace(ready, os.path.join(session.args.docs, f"{name}.png"))
    program.process.kill()
    program.process.wait()


def pictures(session):
    os.makedirs(session.args.docs, exist_ok=True)
    session.x.run("xsetroot", "-solid", DESKTOP_COLOUR)
    for desktop in DESKTOPS:
        picture(session, *desktop)


def arguments(parser):
    parser.add_argument("--docs", required=True, help="the folder the pictures go to")


if __name__ == "__main__":
    journey.run(pictures, arguments)
