""""Выход" ends the program with status 0, and the open about box goes with the main window.

The about box opens centred, over the main window; the main window is first dragged aside by
its bare surface, so that "Выход" stays in sight once the box is open."""

import journey
import tonarik
from polling import check

ASIDE = (-300, -300)


def exit_with_about_box_open(session):
    x = session.x
    program = tonarik.Tonarik(session)
    program.drag_window(ASIDE)
    about = program.open_about_box()
    check(x.viewable_window(tonarik.MAIN_CAPTION) is not None,
          "the main window went when the about box opened")

    program.click(tonarik.EXIT_BUTTON)
    status = program.wait_for_exit()
    check(status == 0, f"the program ended with status {status}:\n{program.output()}")
    left = [window for window in x.top_level_windows() if window.id in (program.main.id, about.id)]
    check(not left, f"windows outlived the program: {left}")


if __name__ == "__main__":
    journey.run(exit_with_about_box_open)
