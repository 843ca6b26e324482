"""On Wayland each of the three readouts copies to the clipboard, as wl-paste reads it: the
circle left of a readout chooses it, and "Копировать" copies it."""

import journey
import tonarik
from waylanddesktop import WaylandDesktop

READOUTS = [
    (tonarik.COPY_DECIMAL, "14184595"),
    (tonarik.COPY_HEX, "#9370D8"),
    (tonarik.COPY_NAME, "mediumpurple"),
]


def copy_readouts(session):
    program = tonarik.Tonarik(session)
    for circle, text in READOUTS:
        program.copy(circle, text)


if __name__ == "__main__":
    journey.run(copy_readouts, desktop=WaylandDesktop)
