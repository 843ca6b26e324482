"""Reads one window of an application from the AT-SPI bus, as a screen reader reaches it, and
prints it as JSON on standard output.

Run as a script, by a Python that can import pyatspi (Debian's python3-pyatspi is built for
the system's own python3), with DBUS_SESSION_BUS_ADDRESS naming the session whose AT-SPI bus
to read:

    atspitree.py <application name> <window name>

The answer is {"applications": [names on the desktop], "window": tree or null}; each node of
the tree is {"role", "name", "description", "text": its text where it has one, or null,
"extents": [x, y, width, height] on screen or null, "showing", "focused", "selected",
"children": [nodes], "unreachable": children that did not answer}. Each run reads the bus
afresh, so that nothing is remembered from a tree that was still being built.
"""

import json
import sys

EXIT_NO_PYATSPI = 3


def node(accessible, pyatspi):
    try:
        box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        extents = [box.x, box.y, box.width, box.height]
    except NotImplementedError:
        extents = None
    try:
        text = accessible.queryText().getText(0, -1)
    except NotImplementedError:
        text = None
    state = accessible.getState()
    children, unreachable = [], 0
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is None:
            unreachable += 1
        else:
            children.append(node(child, pyatspi))
    return {"role": accessible.getRoleName(), "name": accessible.name or "",
            "description": accessible.description or "", "text": text, "extents": extents,
            "showing": state.contains(pyatspi.STATE_SHOWING),
            "focused": state.contains(pyatspi.STATE_FOCUSED),
            "selected": state.contains(pyatspi.STATE_SELECTED),
            "children": children, "unreachable": unreachable}


def read(application_name, window_name, pyatspi):
    desktop = pyatspi.Registry.getDesktop(0)
    applications = [application for application in desktop if application is not None]
    window = None
    for application in applications:
        if application.name != application_name:
            continue
        for child in application:
            if child is not None and child.name == window_name:
                window = node(child, pyatspi)
    return {"applications": [application.name for application in applications],
            "window": window}


def main():
    application_name, window_name = sys.argv[1:3]
    try:
        import pyatspi
    except ImportError as error:
        print(f"pyatspi: {error}", file=sys.stderr)
        sys.exit(EXIT_NO_PYATSPI)
    json.dump(read(application_name, window_name, pyatspi), sys.stdout)


if __name__ == "__main__":
    main()
