"""A screen reader finds the swatch grid as a list of its 140 swatches, each named by the colour
its cell shows on the screen, the table's name of that colour first. As the keys move the focus
mark it hears the swatch under the mark; Enter picks that swatch, which is then the one
selected, and each readout tells it its new text. On the palette it hears the colour that the
screen shows under the keyboard's cursor, as the keys move it. «Выход» then ends the program as
it always does.

As in journey_accessible_names, the program runs on a private session bus with the AT-SPI bus
on it and its accessibility bridge switched on; a listener started before it hears its events,
as a screen reader does, and the tree is read as the screen reader reads it."""

import os
import re

import atspibus
import journey
import tonarik
from atspireading import HeardEvents, nodes, require_tools, settled_window
from journey_palette_pick import hex_code, spectrum
from polling import JourneyFailure, check, wait_for

HEARD = ("focus:", "object:state-changed:selected", "object:text-changed:insert",
         "object:property-change:accessible-description")
SWATCHES = 140
HEX_CODE = re.compile(r"#[0-9A-F]{6}")
# Once round the window's controls, and more.
TAB_PRESSES = 40
# A pixel of the palette's picture in its vivid middle rows, from its top-left one.
PALETTE_PIXEL = (40, 38)


def spoken(code):
    """A colour as the pickers name it: the table's name and the hex code, or the code alone."""
    name = tonarik.COLOUR_NAMES.get(code)
    return f"{name}, {code}" if name else code


def only(tree, accept, what):
    found = [node for node in nodes(tree) if accept(node)]
    check(len(found) == 1, f"{len(found)} objects are {what} in the accessibility tree")
    return found[0]


class Grid:
    """The swatches' items as the tree gives them, by the columns and rows their places make."""

    def __init__(self, items):
        self.items = items
        self._columns = sorted({item["extents"][0] for item in items})
        self._rows = sorted({item["extents"][1] for item in items})
        self._at = {(self._columns.index(item["extents"][0]),
                     self._rows.index(item["extents"][1])): index
                    for index, item in enumerate(items)}
        check(len(self._at) == len(items), f"the {len(items)} items of the grid share places")
        self.last = (len(self._columns) - 1, len(self._rows) - 1)

    def index_at(self, cell):
        return self._at[cell]

    def cell_of(self, index):
        return next(cell for cell, at in self._at.items() if at == index)


class Reader:
    """What a screen reader hears as the user presses keys in the program's window."""

    def __init__(self, session, heard):
        self._x = session.x
        self.heard = heard

    def press(self, *keys):
        since = self.heard.mark()
        self._x.keys(*keys)
        return since

    def focus_after(self, keys, role):
        """Presses the keys and waits for the focus to come to an object of the role."""
        since = self.press(*keys)
        return self.heard.wait(f"the focus on a {role} after {' '.join(keys)}",
                               lambda event: event["type"] == "focus:" and event["role"] == role,
                               since)

    def tab_to(self, role):
        """Presses Tab until the focus comes to an object of the role."""
        for _ in range(TAB_PRESSES):
            since = self.press("Tab")
            event = self.heard.wait("the focus on the next control after Tab",
                                    lambda event: event["type"] == "focus:", since)
            if event["role"] == "list":
                # The grid has the focus first, then the swatch under its mark.
                event = self.heard.wait(
                    "the focus on a swatch after the grid's",
                    lambda event: event["type"] == "focus:" and event["role"] != "list", since)
            if event["role"] == role:
                return event
        raise JourneyFailure(f"{TAB_PRESSES} presses of Tab did not bring the focus to a {role}")


def text_told(reader, since, box, text):
    reader.heard.wait(f"the {box['name']!r} box telling its new text {text!r}",
                      lambda event: (event["type"] == "object:text-changed:insert"
                                     and event["name"] == box["name"] and event["text"] == text),
                      since)


def accessible_pickers(session):
    python = require_tools(session.program_environment())
    bus = atspibus.PrivateAccessibilityBus(session)
    application = os.path.basename(session.program)
    reader = Reader(session, HeardEvents(session, python, bus.environment, application, HEARD))
    program = tonarik.Tonarik(session, environment={
        "DBUS_SESSION_BUS_ADDRESS": bus.address,
        # As it is on when a screen reader runs.
        "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
    })

    def read():
        return settled_window(python, bus.environment, program, application,
                              tonarik.MAIN_CAPTION)

    program.park_pointer()
    window = read()
    main = program.main_window()
    shown = session.x.grab(program.main.id)

    # The swatches, each named by the colour shown in its middle.
    grid_node = only(window, lambda node: node["role"] == "list"
                     and len(node["children"]) == SWATCHES, f"a list of {SWATCHES} items")
    grid = Grid(grid_node["children"])
    misnamed = []
    for number, item in enumerate(grid.items, start=1):
        x, y, width, height = item["extents"]
        code = hex_code(shown.pixel(x - main.x + width // 2, y - main.y + height // 2))
        if item["role"] != "list item" or item["name"] != spoken(code):
            misnamed.append(f"{item['role']} {number} {item['name']!r} over {code}")
    check(not misnamed, f"{len(misnamed)} swatches are not named by their colours: "
          + "; ".join(misnamed))

    # The readouts, found by what they show of the start colour.
    hex_box = only(window, lambda node: node["role"] == "text"
                   and HEX_CODE.fullmatch(node["text"] or ""), "the hex box")
    start = hex_box["text"]
    decimal_box = only(window, lambda node: node["role"] == "text"
                       and node["text"] == tonarik.decimal_of(start), "the decimal box")
    name_box = only(window, lambda node: node["role"] == "text"
                    and node["text"] == tonarik.COLOUR_NAMES[start], "the name box")

    # Tab comes to the swatch of the colour on show; the keys move the focus from swatch to
    # swatch.
    program.focus()
    focused = reader.tab_to("list item")
    check(focused["name"] == spoken(start),
          f"the focus came to the swatch {focused['name']!r}, not to {spoken(start)!r}")
    cell = grid.cell_of(next(index for index, item in enumerate(grid.items)
                             if item["name"] == spoken(start)))
    last_column, last_row = grid.last
    moves = [
        ("Right", lambda c: (c[0] + 1, c[1])),
        ("Down", lambda c: (c[0], c[1] + 1)),
        ("End", lambda c: (last_column, c[1])),
        ("Home", lambda c: (0, c[1])),
        ("ctrl+End", lambda c: grid.last),
        ("ctrl+Home", lambda c: (0, 0)),
        ("Right", lambda c: (c[0] + 1, c[1])),
        ("Down", lambda c: (c[0], c[1] + 1)),
        ("Down", lambda c: (c[0], c[1] + 1)),
    ]
    for key, move in moves:
        cell = move(cell)
        expected = grid.items[grid.index_at(cell)]["name"]
        heard = reader.focus_after([key], "list item")
        check(heard["name"] == expected,
              f"after {key} the focus is on {heard['name']!r}, not on {expected!r}")
    marked = grid.index_at(cell)
    code = HEX_CODE.search(grid.items[marked]["name"]).group()

    # Enter picks the swatch under the mark: it is selected, and the readouts tell their texts.
    since = reader.press("Return")
    reader.heard.wait(f"the swatch {spoken(code)!r} selected",
                      lambda event: (event["type"] == "object:state-changed:selected"
                                     and event["detail1"] == 1
                                     and event["name"] == spoken(code)), since)
    text_told(reader, since, hex_box, code)
    text_told(reader, since, decimal_box, tonarik.decimal_of(code))
    text_told(reader, since, name_box, tonarik.COLOUR_NAMES[code])
    items = only(read(), lambda node: node["role"] == "list"
                 and len(node["children"]) == SWATCHES, "the swatch grid")["children"]
    states = [(index, item["focused"], item["selected"]) for index, item in enumerate(items)
              if item["focused"] or item["selected"]]
    check(states == [(marked, True, True)],
          f"the swatches focused and selected (index, focused, selected) are {states}, not "
          f"{[(marked, True, True)]}")

    # The palette, chosen from the keyboard, after the view choice that Tab comes to next.
    reader.focus_after(["Tab"], "radio button")
    reader.press("Right", "Right")
    left, top, _ = wait_for("the spectrum palette on screen",
                            lambda: spectrum(session.x.grab(program.main.id)),
                            accept=lambda found: found is not None)
    palette = session.x.grab(program.main.id)
    reader.tab_to("color chooser")

    def colour_heard_at(keys, pixel):
        expected = spoken(hex_code(palette.pixel(left + pixel[0], top + pixel[1])))
        since = reader.press(*keys)
        reader.heard.wait(f"the palette's colour {expected!r} under its cursor at {pixel}",
                          lambda event: (event["type"] == "object:property-change:"
                                         "accessible-description"
                                         and event["description"] == expected), since)
        return expected

    colour_heard_at(["ctrl+Home"], (0, 0))
    across, down = PALETTE_PIXEL
    keys = (["shift+Down"] * (down // 10) + ["Down"] * (down % 10)
            + ["shift+Right"] * (across // 10) + ["Right"] * (across % 10))
    picked = colour_heard_at(keys, PALETTE_PIXEL)
    since = reader.press("Return")
    text_told(reader, since, hex_box, HEX_CODE.search(picked).group())

    # The swatches' items go with the program, which ends as it always does.
    program.click(tonarik.EXIT_BUTTON)
    status = program.wait_for_exit()
    check(status == 0, f"the program ended with status {status}:\n{program.output()}")


if __name__ == "__main__":
    journey.run(accessible_pickers)
