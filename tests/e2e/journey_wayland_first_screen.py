"""On Wayland the main window opens 410 x 252, floating and without decorations: sway draws no
border or title bar around it. sway centres it on the output, it carries the program's desktop
id, so that the desktop finds its name and icon, and its colour strip shows the start colour."""

import journey
import tonarik
from polling import check, wait_for
from waylanddesktop import WaylandDesktop

WINDOW_SIZE = (410, 252)
MEDIUM_PURPLE = (147, 112, 216)
# Where sway draws no decoration for a window: the client draws its own, here none at all.
UNDECORATED = ("csd", "none")


def first_screen(session):
    x = session.x
    program = tonarik.Tonarik(session)
    view = x.view(program.main.id)
    rect, content = view["rect"], view["window_rect"]

    check(view["type"] == "floating_con", f"the main window is tiled: {view['type']}")
    check((rect["width"], rect["height"]) == WINDOW_SIZE,
          f"the main window is {rect['width']} x {rect['height']}, not {WINDOW_SIZE}")
    check(view["border"] in UNDECORATED and view["deco_rect"]["height"] == 0
          and (content["width"], content["height"]) == WINDOW_SIZE,
          f"sway decorates the main window: border {view['border']!r}, title bar "
          f"{view['deco_rect']}, content {content}")
    screen_width, screen_height = x.screen_size()
    centred = ((screen_width - WINDOW_SIZE[0]) // 2, (screen_height - WINDOW_SIZE[1]) // 2)
    check(abs(rect["x"] - centred[0]) <= 1 and abs(rect["y"] - centred[1]) <= 1,
          f"the main window's corner is at {rect['x']}, {rect['y']}, not {centred}")
    check(view.get("app_id") == session.args.app_id,
          f"the main window's app id is {view.get('app_id')!r}, not {session.args.app_id!r}")

    program.park_pointer()
    wait_for("the start colour in the colour strip",
             lambda: x.grab(program.main.id).pixel(*tonarik.COLOUR_STRIP),
             accept=lambda colour: colour == MEDIUM_PURPLE)


def arguments(parser):
    parser.add_argument("--app-id", required=True, help="the program's desktop id")


if __name__ == "__main__":
    journey.run(first_screen, arguments, desktop=WaylandDesktop)
