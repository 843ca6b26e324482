"""Every control of the main window that a screen reader reaches has a name it can say, and the
name is in Russian like the rest of the interface.

The program runs on a private session bus with the AT-SPI accessibility bus on it, its
accessibility bridge switched on as a screen reader has it switched on, and the journey reads
the window's tree as the screen reader does: from the desktop to the application named after
the program, then down through every descendant, the views not shown at the moment included,
since one click on a view option brings them."""

import json
import os
import re
import unicodedata

import atspibus
import journey
import tonarik
from atspireading import count, require_tools, settled_window
from polling import check

# The AT-SPI roles of what a user operates or reads a value from: each needs a name to be
# announced by. Checkable push buttons with no text of their own come as "check box" or
# "toggle button"; read-only line edits as "text" or "entry". Labels, panels, frames, fillers,
# list items (whose text is their name) and the window itself are not in it.
CONTROL_ROLES = frozenset({
    "push button", "toggle button", "check box", "radio button",
    "text", "entry", "password text", "spin button",
    "slider", "list", "list box", "tree", "tree table", "table",
    "combo box", "page tab", "menu item", "check menu item", "radio menu item", "link",
})
# A caption a form designer gives by default and nobody replaced: a Latin word and a number,
# such as "Button1".
PLACEHOLDER = re.compile(r"[A-Za-z]+[0-9]+")



def is_cyrillic_letter(character):
    return character.isalpha() and unicodedata.name(character, "").startswith("CYRILLIC")


def name_faults(name):
    """What keeps a screen reader from saying the name in Russian; empty where nothing does."""
    # Spaces, line breaks and invisible format characters say nothing.
    sayable = "".join(c for c in name if unicodedata.category(c)[0] not in "ZC").strip()
    if not sayable:
        return ["no name" if not name else "a name of blanks only"]
    faults = []
    if PLACEHOLDER.fullmatch(name.strip()):
        faults.append("a placeholder name")
    if not any(is_cyrillic_letter(c) for c in name):
        faults.append("no Cyrillic letter")
    return faults


def controls(tree, named_ancestor=None):
    """(control, its parent, the nearest ancestor with a name) for every control under tree."""
    named = tree if tree["name"].strip() else named_ancestor
    for child in tree["children"]:
        if child["role"] in CONTROL_ROLES:
            yield child, tree, named
        yield from controls(child, named)


def where(control):
    if control["extents"] is None:
        return "with no place on screen"
    x, y, width, height = control["extents"]
    place = f"at {x},{y}, {width}x{height}"
    return place if control["showing"] else place + ", not shown now"


def describe(control, parent, named_ancestor, faults):
    text = (f'{control["role"]} {control["name"]!r}: {", ".join(faults)}; {where(control)}; '
            f'parent {parent["role"]} "{parent["name"]}"')
    if named_ancestor is not None and named_ancestor is not parent:
        text += f' in {named_ancestor["role"]} "{named_ancestor["name"]}"'
    return text


def accessible_names(session):
    python = require_tools(session.program_environment())
    bus = atspibus.PrivateAccessibilityBus(session)
    program = tonarik.Tonarik(session, environment={
        "DBUS_SESSION_BUS_ADDRESS": bus.address,
        # As it is on when a screen reader runs; the journey starts none.
        "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
    })
    application = os.path.basename(session.program)
    window = settled_window(python, bus.environment, program, application,
                            tonarik.MAIN_CAPTION)

    found = list(controls(window))
    check(found, f'the accessibility tree of "{tonarik.MAIN_CAPTION}" holds no control at all: '
          f"{json.dumps(window, ensure_ascii=False)[:2000]}")
    unsayable = [describe(control, parent, named, faults)
                 for control, parent, named in found
                 for faults in [name_faults(control["name"])] if faults]
    check(not unsayable, f"{len(unsayable)} of the {len(found)} controls a screen reader reaches "
          "in the main window have no name it can say in Russian:\n  " + "\n  ".join(unsayable))


if __name__ == "__main__":
    journey.run(accessible_names)
