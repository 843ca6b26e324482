"""On Wayland "Помощь" opens the about box once: a second press raises the open one and makes
no other. Closed by the compositor, as its title bar or Alt+F4 would, it goes alone: the main
window stays and still works.

Both windows open centred: the main window is first dragged to the top left, partly off the
output, where neither the box nor a second one, were it opened, covers its controls."""

import compositordrag
import journey
import tonarik
from polling import check, wait_for
from waylanddesktop import WaylandDesktop

# From the centre of the output to the top left, the left edge 45 pixels off the output.
ASIDE = (-480, -386)


def about_windows(x):
    return [window for window in x.top_level_windows() if window.name == tonarik.ABOUT_CAPTION]


def about_box(session):
    x = session.x
    program = tonarik.Tonarik(session)
    compositordrag.drag_window(session, program, ASIDE)
    about = program.open_about_box()

    program.click(tonarik.HELP_BUTTON)
    # The program handles its input in order: once the first copy after the second press has
    # reached the clipboard, sway has been asked for any second box; once the second has, that
    # box would have been drawn, and so be in sway's tree.
    program.copy(tonarik.COPY_DECIMAL, "14184595")
    program.copy(tonarik.COPY_NAME, "mediumpurple")
    boxes = about_windows(x)
    check([box.id for box in boxes] == [about.id],
          f"after a second press of \"Помощь\" the about boxes are {boxes}, not the one open")

    x.close_window(about.id)
    wait_for("the about box to close", lambda: about_windows(x), accept=lambda left: not left)
    check(program.process.poll() is None,
          f"the program ended with status {program.process.returncode} when the about box "
          "closed")
    check(x.viewable_window(tonarik.MAIN_CAPTION) is not None,
          "the main window went with the about box")
    program.copy(tonarik.COPY_HEX, "#9370D8")


if __name__ == "__main__":
    journey.run(about_box, desktop=WaylandDesktop)
