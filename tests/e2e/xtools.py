"""The X clients a journey drives the program with: xdotool for the pointer and the keyboard,
xclip for the clipboard, xwininfo and xprop for the windows, and the window grabber for what the
screen shows."""

import os
import re
import shutil
import subprocess
from dataclasses import dataclass

import pngimage
from polling import JourneyFailure, wait_for
from processes import TOOL_PATIENCE_SECONDS, run_tool

# Debian packages of the tools, named when one is missing.
PACKAGES = {"Xvfb": "xvfb", "xdotool": "xdotool", "xclip": "xclip", "xwininfo": "x11-utils",
            "xprop": "x11-utils"}


def require_tools():
    missing = [f"{tool} (Debian package {package})" for tool, package in PACKAGES.items()
               if shutil.which(tool) is None]
    if missing:
        raise JourneyFailure("the end-to-end tests need " + ", ".join(missing))


@dataclass(frozen=True)
class Window:
    id: int
    name: str
    x: int
    y: int
    width: int
    height: int


# A line of `xwininfo -root -children`: 0x200006 "Тонарик ver. 2.0": ("tonarik" "tonarik")
# 410x252+435+386  +435+386
CHILD_LINE = re.compile(
    r'^\s*(0x[0-9a-f]+) "(.*)": \(.*\)\s+(\d+)x(\d+)\+-?\d+\+-?\d+\s+\+?(-?\d+)\+?(-?\d+)\s*$')


class XTools:
    def __init__(self, display, grabber, runtime_dir, scratch_dir):
        self._grabber = grabber
        self._scratch = scratch_dir
        self._grabs = 0
        self._env = dict(os.environ)
        self._env.pop("WAYLAND_DISPLAY", None)
        # xwininfo prints window names in the locale's encoding: in one that is not UTF-8 it
        # prints a complaint in place of every Cyrillic caption. C.UTF-8 is always there.
        self._env.update(DISPLAY=display, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=runtime_dir,
                         LC_ALL="C.UTF-8")

    def run(self, *command, check=True):
        return run_tool(self._env, *command, check=check)

    # Windows

    def top_level_windows(self):
        listing = self.run("xwininfo", "-root", "-children").stdout.decode()
        windows = []
        for line in listing.splitlines():
            match = CHILD_LINE.match(line)
            if match:
                id_, name, width, height, x, y = match.groups()
                windows.append(Window(int(id_, 16), name, int(x), int(y), int(width), int(height)))
        return windows

    def viewable_window(self, name):
        """The top-level window of that name that is mapped and shown, or None."""
        for window in self.top_level_windows():
            if window.name == name and self.attributes(window.id).get("Map State") == "IsViewable":
                return window
        return None

    def new_window(self, before, what):
        """Waits for a top-level window that is not among the ids before to be shown, and gives
        it back."""
        return wait_for(what, lambda: next(
            (w for w in self.top_level_windows()
             if w.id not in before and self.attributes(w.id).get("Map State") == "IsViewable"),
            None), accept=lambda window: window is not None)

    def window(self, id_):
        """The window's place and size now, or None once it is gone."""
        return next((w for w in self.top_level_windows() if w.id == id_), None)

    def attributes(self, id_):
        """xwininfo's "Name: value" lines about one window, or about the root for "root"."""
        which = ["-root"] if id_ == "root" else ["-id", str(id_)]
        done = self.run("xwininfo", *which, check=False)
        found = {}
        for line in done.stdout.decode().splitlines():
            name, colon, value = line.strip().partition(": ")
            if colon:
                found[name] = value.strip()
        return found

    def motif_hints(self, id_):
        """The window's _MOTIF_WM_HINTS as numbers, or None where it sets none."""
        text = self.run("xprop", "-id", str(id_), "-notype", "_MOTIF_WM_HINTS").stdout.decode()
        _, equals, values = text.partition("=")
        if not equals:
            return None
        return [int(value.strip(), 0) for value in values.split(",")]

    def screen_before_change(self):
        """Nothing: with no window manager, X shows a window at its place once it is mapped."""
        return None

    def wait_until_shown(self, window, before):
        """Nothing to wait for: see screen_before_change."""

    def screen_size(self):
        attributes = self.attributes("root")
        return int(attributes["Width"]), int(attributes["Height"])

    def focused_window(self):
        done = self.run("xdotool", "getwindowfocus", check=False)
        text = done.stdout.decode().strip()
        return int(text) if done.returncode == 0 and text.isdigit() else None

    # Pointer and keyboard

    def move_pointer(self, x, y):
        self.run("xdotool", "mousemove", str(x), str(y))

    def click(self, x, y, button=1):
        self.run("xdotool", "mousemove", str(x), str(y), "click", str(button))

    def press(self, x, y, button=1):
        self.run("xdotool", "mousemove", str(x), str(y), "mousedown", str(button))

    def release(self, button=1):
        self.run("xdotool", "mouseup", str(button))

    def pointer(self):
        text = self.run("xdotool", "getmouselocation", "--shell").stdout.decode()
        values = dict(line.split("=", 1) for line in text.split())
        return int(values["X"]), int(values["Y"])

    def keys(self, *names):
        self.run("xdotool", "key", *names)

    # Clipboard

    def offer_clipboard_text(self, text):
        """Puts a text on the CLIPBOARD selection, as another program copies it. xclip stays in
        the background to hand it over, until another client takes the selection or the server
        ends; it is given no pipe of ours to hold open meanwhile."""
        subprocess.run(["xclip", "-i", "-selection", "clipboard"], input=text.encode("utf-8"),
                       env=self._env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       timeout=TOOL_PATIENCE_SECONDS, check=True)

    def clipboard_text(self):
        """The text on the CLIPBOARD selection in UTF-8, or None while nothing is offered."""
        done = self.run("xclip", "-o", "-selection", "clipboard", "-t", "UTF8_STRING",
                        check=False)
        return done.stdout.decode("utf-8") if done.returncode == 0 else None

    def take_clipboard(self, text):
        """Puts a text on the CLIPBOARD selection as another program copies it: xclip serves it
        in the background until it has been pasted once."""
        subprocess.run(["xclip", "-selection", "clipboard", "-loops", "1", "-i"],
                       input=text.encode(), env=self._env, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=TOOL_PATIENCE_SECONDS, check=True)

    # Screen

    def grab(self, window_id, path=None, part=None):
        """What the screen shows of a window, or of a part (x, y, width, height) of it, once it
        has settled, as an Image."""
        if path is None:
            self._grabs += 1
            path = os.path.join(self._scratch, f"grab-{self._grabs}.png")
        self.run(self._grabber, str(window_id), path, *(str(n) for n in (part or ())))
        return pngimage.read_png(path)
