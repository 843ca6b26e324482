"""In the "текстовый" view a click on the first entry picks its colour, and the name shows the
entry's own text, capital letter and all."""

import journey
import tonarik


def list_pick(session):
    program = tonarik.Tonarik(session)
    program.click(tonarik.VIEW_LIST)
    program.click(tonarik.LIST_FIRST_ENTRY)

    program.copy(tonarik.COPY_NAME, "Aliceblue")
    program.copy(tonarik.COPY_HEX, "#F0F8FF")
    program.copy(tonarik.COPY_DECIMAL, str(0xF0 + 256 * 0xF8 + 65536 * 0xFF))


if __name__ == "__main__":
    journey.run(list_pick)
