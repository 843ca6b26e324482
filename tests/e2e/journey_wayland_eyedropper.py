"""On Wayland the program cannot read the screen; with no desktop portal running either, the
colour strip's eyedropper says so in a note by the strip, whether a click on the strip or its
shortcut asked, and changes nothing: no crosshair to aim with, no loupe, the colour as it was,
and the window answers as before."""

import journey
import tonarik
from polling import wait_for
from waylanddesktop import WaylandDesktop

# Where the note may show: over the strip, or below the window where the compositor puts it,
# in pixels beyond the window.
NOTE_ROOM = (240, 60)


def note_area(program):
    window = program.main_window()
    _, strip_y = program.on_screen(tonarik.COLOUR_STRIP)
    top = strip_y - 10
    bottom = window.y + window.height + NOTE_ROOM[1]
    return (window.x, top, window.width + NOTE_ROOM[0], bottom - top)


def colours_in(session, box):
    picture = session.x.grab_screen(box)
    return {picture.pixel(x, y) for x in range(0, picture.width, 2)
            for y in range(0, picture.height, 2)}


def eyedropper(session):
    program = tonarik.Tonarik(session)
    box = note_area(program)
    # The strip and the desktop below it, with the pointer parked off the window.
    program.park_pointer()
    alone = colours_in(session, box)

    for gesture in ("a click on the strip", "the shortcut"):
        if gesture == "the shortcut":
            session.x.keys(tonarik.EYEDROPPER_KEY)
        else:
            session.x.click(*program.on_screen(tonarik.COLOUR_STRIP))
            program.park_pointer()
        wait_for(f"a note by the strip after {gesture}", lambda: colours_in(session, box),
                 accept=lambda colours: colours != alone)
        # The note goes at the next click.
        program.click(tonarik.BARE_SURFACE)
        wait_for(f"the note gone after {gesture}", lambda: colours_in(session, box),
                 accept=lambda colours: colours == alone)

    program.copy(tonarik.COPY_DECIMAL, "14184595")
    wait_for("the main window alone on the desktop",
             lambda: [window.name for window in session.x.top_level_windows()],
             accept=lambda names: names == [tonarik.MAIN_CAPTION])


if __name__ == "__main__":
    journey.run(eyedropper, desktop=WaylandDesktop)
