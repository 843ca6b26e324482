"""On Wayland "Выход" ends the program with status 0 while the about box is open, and both
windows go with it.

Both windows open centred, and the about box covers "Выход": it is first moved aside."""

import journey
import tonarik
from polling import check, wait_for
from waylanddesktop import WaylandDesktop

ASIDE = (0, 0)


def exit_with_about_box_open(session):
    x = session.x
    program = tonarik.Tonarik(session)
    about = program.open_about_box()
    x.move_window(about.id, *ASIDE)
    check(x.viewable_window(tonarik.MAIN_CAPTION) is not None,
          "the main window went when the about box opened")

    program.click(tonarik.EXIT_BUTTON)
    status = program.wait_for_exit()
    check(status == 0, f"the program ended with status {status}:\n{program.output()}")
    # sway drops the windows of a client once it sees the client's connection close.
    wait_for("the program's windows to go", lambda: [
        window for window in x.top_level_windows() if window.id in (program.main.id, about.id)],
        accept=lambda left: not left)


if __name__ == "__main__":
    journey.run(exit_with_about_box_open, desktop=WaylandDesktop)
