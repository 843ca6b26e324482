"""Tab from "Помощь", which holds the focus at start, reaches the red track bar; the arrow keys
move it one level a step, and every readout follows."""

import journey
import tonarik


def trackbar_keyboard(session):
    program = tonarik.Tonarik(session)
    program.focus()
    session.x.keys("Tab", "Right", "Right", "Right", "Right", "Left")

    # Red 147 + 3 = 150, green 112, blue 216: 150 + 256 * 112 + 65536 * 216.
    program.copy(tonarik.COPY_DECIMAL, "14184598")
    program.copy(tonarik.COPY_HEX, "#9670D8")


if __name__ == "__main__":
    journey.run(trackbar_keyboard)
