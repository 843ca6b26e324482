"""A right-click on «Копировать» opens the "copy as" menu; its VB entry, reached with the arrow
keys and chosen with Enter, puts the colour on the clipboard as VB writes it, blue first, and a
left click on «Копировать» copies the chosen readout as before."""

import journey
import tonarik
from polling import check, wait_for

VB_LABEL = "VB/VBA"
# mediumpurple, the first colour: 147, 112, 216, as the Windows number in hex.
VB_TEXT = "&H00D87093&"


def copy_as_menu(session):
    program = tonarik.Tonarik(session)
    program.focus()
    check(session.x.clipboard_text() != VB_TEXT,
          f"the clipboard holds {VB_TEXT!r} before the menu: the journey proves nothing")

    # The first colour has a name, so the menu begins with the forms, in their order.
    session.x.click(*program.on_screen(tonarik.COPY_BUTTON), button=3)
    entry = tonarik.COPY_AS_LABELS.index(VB_LABEL) + 1
    session.x.keys(*["Down"] * entry, "Return")
    wait_for(f"{VB_TEXT!r} on the clipboard", session.x.clipboard_text,
             accept=lambda text: text == VB_TEXT)

    program.click(tonarik.COPY_BUTTON)
    wait_for("the hex code on the clipboard after a left click", session.x.clipboard_text,
             accept=lambda text: text == "#9370D8")


if __name__ == "__main__":
    journey.run(copy_as_menu)
