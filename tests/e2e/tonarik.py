"""The program under test: started on the private X server and reached only through X."""

import json
import os
import subprocess

from polling import PATIENCE_SECONDS, JourneyFailure, check, wait_for

MAIN_CAPTION = "Тонарик ver. 2.0"
ABOUT_CAPTION = "О программе"
# The file the build writes from the main window's layout table, named by CTest.
LAYOUT_VARIABLE = "TONARIK_MAIN_WINDOW_LAYOUT"


def _read_layout():
    """Every control of the main window by its object name: (left, top, width, height) in
    logical pixels from the window's top-left corner; the eyedropper's key; the labels of the
    "copy as" menu's forms, in its order; and the table's name of each named colour, by its hex
    code in upper case."""
    path = os.environ.get(LAYOUT_VARIABLE)
    if not path:
        raise RuntimeError(f"{LAYOUT_VARIABLE} names no file; ctest names the layout the build "
                           "writes for the journeys")
    with open(path, encoding="utf-8") as file:
        layout = json.load(file)
    controls = layout["controls"]

    def place(name):
        control = controls[name]
        left, top, width, height = control["place"]
        if control["container"]:
            container = place(control["container"])
            left, top = left + container[0], top + container[1]
        return left, top, width, height

    return ({name: place(name) for name in controls}, layout["eyedropperKey"],
            layout["copyAsMenu"], layout["namedColors"])


PLACES, EYEDROPPER_KEY, COPY_AS_LABELS, COLOUR_NAMES = _read_layout()


def centre(name):
    """The centre of a control, in pixels inside the window."""
    left, top, width, height = PLACES[name]
    return left + width // 2, top + height // 2


def top_left(name):
    return PLACES[name][:2]


# Points of the main window, in pixels from its top-left corner, taken from its layout.
FRAME1 = top_left("viewFrame")                           # the view area, "Вид отображения"
VIEW_LIST = centre("listViewChoice")                     # "текстовый"
VIEW_PALETTE = centre("paletteViewChoice")               # "палитра"
LIST_FIRST_ENTRY = (top_left("nameList")[0] + 40, top_left("nameList")[1] + 8)
FRAME1_EMPTY_PART = (FRAME1[0] + 244, FRAME1[1] + 10)    # right of the caption, above the options
HELP_BUTTON = centre("helpButton")                       # "Помощь"
EXIT_BUTTON = centre("exitButton")                       # "Выход"
COPY_BUTTON = centre("copyButton")                       # "Копировать"
COPY_DECIMAL = centre("copyDecimalChoice")               # the circle left of the decimal value
COPY_HEX = centre("copyHexChoice")                       # the circle left of the hex code
COPY_NAME = centre("copyNameChoice")                     # the circle left of the name
DECIMAL_BOX = centre("decimalBox")
COLOUR_STRIP = (205, top_left("colorStrip")[1] + 20)
# A point of the bare window surface, just above "Помощь", that no control covers.
BARE_SURFACE = (300, 10)
# The swatch grid and the palette lie in this part of the window.
VIEW_AREA = (FRAME1[0], FRAME1[1] + 30, FRAME1[0] + PLACES["viewFrame"][2],
             FRAME1[1] + PLACES["viewFrame"][3])


def _covers(name, point):
    left, top, width, height = PLACES[name]
    return left <= point[0] < left + width and top <= point[1] < top + height


if any(_covers(name, BARE_SURFACE) for name in PLACES if name != "mainWindow"):
    raise RuntimeError(f"the point {BARE_SURFACE} of the bare surface lies on a control")


def decimal_of(code):
    """The decimal readout of a colour given as "#RRGGBB": red + 256 green + 65536 blue."""
    red, green, blue = (int(code[i:i + 2], 16) for i in (1, 3, 5))
    return str(red + 256 * green + 65536 * blue)


class Tonarik:
    """One run of the program, with a window-relative way to press its controls."""

    def __init__(self, session, path_prefix=None, environment=None, scale=1):
        """Starts the program; environment holds variables to add to its own small one, and
        scale is the screen scale it runs at, which every point of the window is multiplied by."""
        self._x = session.x
        self.scale = scale
        if scale != 1:
            environment = {**(environment or {}), "QT_SCALE_FACTOR": str(scale)}
        environment = {**session.program_environment(path_prefix), **(environment or {})}
        before = self._x.screen_before_change()
        self._log = open(os.path.join(session.workdir, "program.log"), "wb")
        self.process = subprocess.Popen([session.program], env=environment,
                                        cwd=session.workdir, stdin=subprocess.DEVNULL,
                                        stdout=self._log, stderr=subprocess.STDOUT)
        session.on_teardown(self._end)
        self.main = wait_for(f'the main window "{MAIN_CAPTION}"',
                             lambda: self._viewable(MAIN_CAPTION), accept=lambda w: w is not None)
        self._x.wait_until_shown(self.main, before)

    def _viewable(self, caption):
        if self.process.poll() is not None:
            raise JourneyFailure(f"the program ended with status {self.process.returncode} "
                                 f"while a journey waited for its window:\n{self.output()}")
        return self._x.viewable_window(caption)

    def _end(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self._log.close()

    def output(self):
        with open(self._log.name, "rb") as log:
            return log.read().decode(errors="replace")

    # Where things are

    def main_window(self):
        """The main window's place and size now."""
        window = self._x.window(self.main.id)
        check(window is not None, "the main window has gone")
        return window

    def on_screen(self, point):
        """A point of the main window, given in its logical pixels, on the screen."""
        window = self.main_window()
        return (window.x + round(point[0] * self.scale), window.y + round(point[1] * self.scale))

    # What a user does

    def click(self, point):
        """Clicks a point of the main window, then moves the pointer off the windows, so that no
        tooltip stands in the way of the next click."""
        self._x.click(*self.on_screen(point))
        self.park_pointer()

    def park_pointer(self):
        _, height = self._x.screen_size()
        self._x.move_pointer(0, height - 1)

    def drag(self, point, by, steps=4):
        """Presses at a point of the main window, moves the pointer by (dx, dy) in a few steps
        and releases there, leaving the pointer where it was released."""
        self.press_and_move(point, by, steps)
        self._x.release()

    def press_and_move(self, point, by, steps=4):
        """Presses at a point of the main window and moves the pointer by (dx, dy) in a few
        steps, holding the button."""
        start_x, start_y = self.on_screen(point)
        self._x.press(start_x, start_y)
        for step in range(1, steps + 1):
            self._x.move_pointer(start_x + by[0] * step // steps, start_y + by[1] * step // steps)

    def drag_window(self, by, expected=None):
        """Drags the main window by its bare surface and waits for it to arrive where the drag
        takes it from its place now, or at the place expected."""
        if expected is None:
            before = self.main_window()
            expected = (before.x + by[0], before.y + by[1])
        self.drag(BARE_SURFACE, by)
        # The window follows the pointer's position at the time each move is handled, so the
        # pointer stays put until the window has arrived.
        wait_for(f"the main window at {expected} after a drag by {by}",
                 lambda: (self.main_window().x, self.main_window().y),
                 accept=lambda place: place == expected)
        self.park_pointer()

    def focus(self):
        """Gives the main window the keyboard by a click on its bare surface, as a user does
        where no window manager hands the focus over."""
        self.click(BARE_SURFACE)
        wait_for("the keyboard focus on the main window", self._x.focused_window,
                 accept=lambda focused: focused == self.main.id)

    def copy(self, choice, expected):
        """Chooses a readout with its circle, presses "Копировать" and waits for the clipboard to
        hold the expected text."""
        check(self._x.clipboard_text() != expected,
              f"the clipboard holds {expected!r} before the copy: the journey proves nothing")
        self.click(choice)
        self.click(COPY_BUTTON)
        wait_for(f"{expected!r} on the clipboard", self._x.clipboard_text,
                 accept=lambda text: text == expected)

    def in_copy_as_menu(self, *keys):
        """Opens the "copy as" menu with a right-click on «Копировать» and presses the keys
        given there, as xdotool names them."""
        self._x.click(*self.on_screen(COPY_BUTTON), button=3)
        self._x.keys(*keys)

    def open_about_box(self):
        before = self._x.screen_before_change()
        self.click(HELP_BUTTON)
        about = wait_for(f'the about box "{ABOUT_CAPTION}"', lambda: self._viewable(ABOUT_CAPTION),
                         accept=lambda w: w is not None)
        self._x.wait_until_shown(about, before)
        return about

    def wait_for_exit(self):
        try:
            return self.process.wait(timeout=PATIENCE_SECONDS)
        except subprocess.TimeoutExpired:
            raise JourneyFailure(f"the program was still running {PATIENCE_SECONDS} s "
                                 "after it was asked to end") from None
