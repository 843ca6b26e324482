"""Two colours pasted one after the other are both among the colours shown since start, which
the "copy as" menu offers after its forms, newest first; the older of the two, reached there with
the arrow keys and chosen with Enter, is shown again, as its decimal readout, copied then, says."""

import journey
import tonarik

# Pasted in this order, each in a form the paste reads, as another program copies it.
OLDER = "#1E90FF"
NEWER = "rgb(250, 240, 200)"
NEWER_CODE = "#FAF0C8"


def recent_colours(session):
    program = tonarik.Tonarik(session)
    program.focus()
    for text, code in ((OLDER, OLDER), (NEWER, NEWER_CODE)):
        session.x.offer_clipboard_text(text)
        session.x.keys("ctrl+v")
        # Copying the readout waits for the paste to be shown, and takes the clipboard back
        # before the next text is offered.
        program.copy(tonarik.COPY_DECIMAL, tonarik.decimal_of(code))

    # The last entries, newest first: the newer colour, the older, and the first colour of all;
    # with no entry active, Up goes to the last.
    program.in_copy_as_menu("Up", "Up", "Return")
    program.copy(tonarik.COPY_DECIMAL, tonarik.decimal_of(OLDER))


if __name__ == "__main__":
    journey.run(recent_colours)
