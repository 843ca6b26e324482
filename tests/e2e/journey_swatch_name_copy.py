"""A click on the swatch of cyan picks it, and the joined Cyrillic name it shows copies to the
clipboard unchanged."""

import journey
import screenfinding
import tonarik

CYAN = (0, 255, 255)


def swatch_name_copy(session):
    program = tonarik.Tonarik(session)
    program.park_pointer()
    shown = session.x.grab(program.main.id)
    swatch = screenfinding.single_swatch(shown, CYAN, tonarik.VIEW_AREA)

    program.click(screenfinding.centre_of(swatch))
    program.copy(tonarik.COPY_NAME, "cyan или aqua")
    program.copy(tonarik.COPY_HEX, "#00FFFF")


if __name__ == "__main__":
    journey.run(swatch_name_copy)
