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
import subprocess
import sys
import unicodedata
from dataclasses import dataclass

import atspibus
import journey
import tonarik
from polling import PATIENCE_SECONDS, JourneyFailure, check, wait_for

TREE_READER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "atspitree.py")
# Debian's python3-pyatspi is built for the system's own interpreter, which may not be the
# first python3 on PATH.
SYSTEM_PYTHON = "/usr/bin/python3"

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


@dataclass
class Reading:
    """One reading of the window's tree, or why there is none yet, told in a few words."""
    tree: dict = None
    summary: str = ""

    def __repr__(self):
        return self.summary


def pyatspi_python(environment):
    """The first Python that can import pyatspi: the one running the journey, those on PATH,
    then the system's own; or None, with the list of those tried."""
    candidates = [sys.executable, *(os.path.join(folder, "python3")
                                    for folder in os.get_exec_path(environment)), SYSTEM_PYTHON]
    tried = []
    for python in candidates:
        if python in tried or not os.access(python, os.X_OK):
            continue
        tried.append(python)
        done = subprocess.run([python, "-B", "-c", "import pyatspi"], env=environment,
                              stdin=subprocess.DEVNULL, capture_output=True,
                              timeout=PATIENCE_SECONDS)
        if done.returncode == 0:
            return python, tried
    return None, tried


def require_tools(environment):
    """The Python that reads the tree; fails naming every package missing for the reading."""
    python, tried = pyatspi_python(environment)
    missing = atspibus.missing_tools()
    if python is None:
        missing.append("pyatspi (Debian package python3-pyatspi), which none of these can "
                       "import: " + ", ".join(tried))
    check(not missing, "reading the accessibility tree needs " + "; ".join(missing))
    return python


def count(tree, key):
    return tree[key] + sum(count(child, key) for child in tree["children"])


def size(tree):
    return 1 + sum(size(child) for child in tree["children"])


def read_window(python, environment, program, application, caption):
    if program.process.poll() is not None:
        raise JourneyFailure(f"the program ended with status {program.process.returncode}:\n"
                             f"{program.output()}")
    try:
        done = subprocess.run([python, "-B", TREE_READER, application, caption],
                              env=environment, stdin=subprocess.DEVNULL, capture_output=True,
                              timeout=PATIENCE_SECONDS)
    except subprocess.TimeoutExpired:
        return Reading(summary=f"no answer from the accessibility bus in {PATIENCE_SECONDS} s")
    if done.returncode != 0:
        said = done.stderr.decode(errors="replace").strip().splitlines() or ["nothing"]
        return Reading(summary=f"the tree reader failed: {said[-1]}")
    answer = json.loads(done.stdout)
    window = answer["window"]
    if window is None:
        return Reading(summary=f'no window "{caption}" of an application "{application}"; '
                               f"applications on the desktop: {answer['applications']}")
    return Reading(window, f"{size(window)} objects, {len(window['children'])} children of the "
                           f"window, {count(window, 'unreachable')} that did not answer")


def settled_window(python, environment, program, application, caption):
    """The window's tree once it is whole: the window has its children, every object answers,
    and two readings in a row agree."""
    last = Reading()

    def whole_and_same_again(reading):
        nonlocal last
        previous, last = last, reading
        return (reading.tree is not None and reading.tree["children"]
                and count(reading.tree, "unreachable") == 0 and reading.tree == previous.tree)

    return wait_for(f'the whole accessibility tree of "{caption}", twice the same',
                    lambda: read_window(python, environment, program, application, caption),
                    accept=whole_and_same_again).tree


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
