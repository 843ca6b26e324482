"""The Wayland clients a journey drives the program with, under the same names as the X11 ones:
the virtual pointer helper for the mouse, wtype for the keyboard, wl-paste for the clipboard,
swaymsg for the windows and grim for what the screen shows (the pointer's cursor included: the
headless backend draws it into the picture)."""

import json
import os
import select
import shutil
import subprocess

import pngimage
from polling import JourneyFailure, wait_for
from processes import TOOL_PATIENCE_SECONDS, run_tool
from waylandserver import SCREEN
from xtools import Window

# Debian packages of the tools, named when one is missing.
PACKAGES = {"swaymsg": "sway", "grim": "grim", "wl-paste": "wl-clipboard", "wtype": "wtype"}
# The bits of a seat's capabilities in get_seats, as wl_seat defines them.
SEAT_CAPABILITIES = {1: "pointer", 2: "keyboard", 4: "touch"}
# A window counts as shown where it differs from what was there before in this share of the
# pixels, sampled every SHOWN_SAMPLE_STEP pixels across and down; a window differs from the
# desktop's background in all of them, the about box from the main window under it in most.
SHOWN_SHARE = 0.5
SHOWN_SAMPLE_STEP = 3
# X11's button numbers, as the shared journeys name the buttons, and the helper's names.
BUTTONS = {1: "left", 2: "middle", 3: "right"}
# One keyboard for the whole journey: a wtype that waits a day before it types nothing. Each
# one-shot wtype makes a keyboard of its own and destroys it at once, and the keys it sent
# could be lost with it while no other keyboard is there.
KEYBOARD_KEEPER = ["wtype", "-s", str(24 * 3600 * 1000)]


def require_tools():
    missing = [f"{tool} (Debian package {package})" for tool, package in PACKAGES.items()
               if shutil.which(tool) is None]
    if missing:
        raise JourneyFailure("the Wayland journeys need " + ", ".join(missing))


def views(node):
    """The application windows in a node of sway's tree and all below it."""
    found = []
    if node.get("type") in ("con", "floating_con") and node.get("shell") is not None:
        found.append(node)
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        found += views(child)
    return found


def as_window(view):
    rect = view["rect"]
    return Window(view["id"], view.get("name") or "", rect["x"], rect["y"], rect["width"],
                  rect["height"])


class WaylandTools:
    def __init__(self, server, helper, runtime_dir, scratch_dir):
        self._server = server
        self._scratch = scratch_dir
        self._grabs = 0
        self._env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"),
                     "WAYLAND_DISPLAY": server.socket, "XDG_RUNTIME_DIR": runtime_dir,
                     "LC_ALL": "C.UTF-8"}
        self._pointer = None
        self._keyboard = None
        self._pointer_log = open(os.path.join(scratch_dir, "virtual-pointer.log"), "wb")
        try:
            self._start_devices(helper)
        except Exception:
            self.close()
            raise

    def _start_devices(self, helper):
        self._pointer = subprocess.Popen([helper, str(SCREEN[0]), str(SCREEN[1])], env=self._env,
                                         stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                         stderr=self._pointer_log, bufsize=0)
        greeting = self._answer("the virtual pointer")
        if greeting != "ready":
            raise JourneyFailure(f"the virtual pointer did not start: {greeting!r}")
        self._keyboard = subprocess.Popen(KEYBOARD_KEEPER, env=self._env,
                                          stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                          stderr=subprocess.DEVNULL)
        # Both devices are on the seat before the program starts: a device that appears later
        # reaches the program only once it has seen the seat change, and presses sent before
        # that are lost.
        wait_for("the virtual pointer and keyboard on the seat", self._seat_capabilities,
                 accept=lambda capabilities: {"pointer", "keyboard"} <= capabilities)

    def _seat_capabilities(self):
        capabilities = set()
        for seat in self.swaymsg("get_seats"):
            capabilities |= {name for bit, name in SEAT_CAPABILITIES.items()
                             if seat["capabilities"] & bit}
        return capabilities

    def _answer(self, what):
        ready, _, _ = select.select([self._pointer.stdout], [], [], TOOL_PATIENCE_SECONDS)
        line = self._pointer.stdout.readline().decode().strip() if ready else ""
        if not line:
            with open(self._pointer_log.name, "rb") as log:
                said = log.read().decode(errors="replace").strip()
            raise JourneyFailure(f"{what} gave no answer: {said}")
        return line

    def close(self):
        if self._pointer is not None:
            self._pointer.stdin.close()
            try:
                self._pointer.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self._pointer.kill()
                self._pointer.wait()
            self._pointer.stdout.close()
        if self._keyboard is not None:
            self._keyboard.kill()
            self._keyboard.wait()
        self._pointer_log.close()

    def run(self, *command, check=True):
        return run_tool(self._env, *command, check=check)

    def swaymsg(self, kind, *command):
        """sway's answer, as JSON, to a request of the kind (get_tree, command, ...)."""
        done = self.run("swaymsg", "--socket", self._server.ipc_socket, "--raw", "-t", kind,
                        *command)
        return json.loads(done.stdout)

    def sway_command(self, command):
        results = self.swaymsg("command", command)
        failed = [result for result in results if not result.get("success")]
        if failed:
            raise JourneyFailure(f"sway refused {command!r}: {failed}")

    # Windows

    def views(self):
        """sway's records of the application windows, as get_tree gives them."""
        return views(self.swaymsg("get_tree"))

    def view(self, id_):
        return next((view for view in self.views() if view["id"] == id_), None)

    def top_level_windows(self):
        return [as_window(view) for view in self.views()]

    def viewable_window(self, name):
        """The window of that name that sway shows, or None."""
        return next((as_window(view) for view in self.views()
                     if view.get("name") == name and view.get("visible")), None)

    def window(self, id_):
        """The window's place and size now, or None once it is gone."""
        view = self.view(id_)
        return None if view is None else as_window(view)

    def move_window(self, id_, x, y):
        """Moves a window's outer corner, its title bar's where sway draws one, to x, y, as a
        user would with the compositor's own means, and waits until it is shown there."""
        before = self.screen_before_change()
        self.sway_command(f"[con_id={id_}] move position {x} {y}")
        # sway has the window at its new place in its tree once the command has been answered.
        moved = self.window(id_)
        if moved is None:
            raise JourneyFailure(f"window {id_} went when it was moved")
        self.wait_until_shown(moved, before)

    def screen_before_change(self):
        """What the output shows before a window comes or moves, for wait_until_shown."""
        return self.grab_screen()

    def wait_until_shown(self, window, before):
        """Waits until the output shows the window where sway's tree has it.

        sway puts a window in its tree, or at its new place there, at once; it draws it there,
        and sends it the pointer's presses there, only once the window has taken up that state,
        and one change waits for the one before it. Until then a click at the window's place
        in the tree reaches whatever the output still shows. The window is taken as shown once
        most of its rectangle differs from what the output showed before the change."""

        def changed_share():
            now = self.grab_screen((window.x, window.y, window.width, window.height))
            points = [(x, y) for y in range(0, window.height, SHOWN_SAMPLE_STEP)
                      for x in range(0, window.width, SHOWN_SAMPLE_STEP)
                      if 0 <= window.x + x < SCREEN[0] and 0 <= window.y + y < SCREEN[1]]
            changed = sum(1 for x, y in points
                          if now.pixel(x, y) != before.pixel(window.x + x, window.y + y))
            return changed / max(len(points), 1)

        wait_for(f"the output to show {window.name!r} at {window.x}, {window.y}", changed_share,
                 accept=lambda share: share >= SHOWN_SHARE)

    def close_window(self, id_):
        """Asks the window to close, as a title bar's close button or Alt+F4 would."""
        self.sway_command(f"[con_id={id_}] kill")

    def screen_size(self):
        return SCREEN

    def focused_window(self):
        return next((view["id"] for view in self.views() if view.get("focused")), None)

    # Pointer and keyboard

    def pointer_command(self, command):
        """Sends one command to the virtual pointer and waits until sway has handled it."""
        self._pointer.stdin.write(command.encode() + b"\n")
        self._pointer.stdin.flush()
        answer = self._answer(f"the virtual pointer, asked {command!r},")
        if answer != "ok":
            raise JourneyFailure(f"the virtual pointer, asked {command!r}, said {answer!r}")

    def move_pointer(self, x, y):
        self.pointer_command(f"abs {x} {y}")

    def move_pointer_by(self, dx, dy):
        self.pointer_command(f"rel {dx} {dy}")

    def click(self, x, y, button=1):
        self.press(x, y, button)
        self.release(button)

    def press(self, x, y, button=1):
        self.move_pointer(x, y)
        self.pointer_command(f"down {BUTTONS[button]}")

    def release(self, button=1):
        self.pointer_command(f"up {BUTTONS[button]}")

    def keys(self, *names):
        """Presses keys one after another, as xdotool names them: "Escape", "ctrl+shift+c"."""
        command = ["wtype"]
        for name in names:
            *modifiers, key = name.split("+")
            for modifier in modifiers:
                command += ["-M", modifier]
            command += ["-k", key]
            for modifier in reversed(modifiers):
                command += ["-m", modifier]
        self.run(*command)

    # Clipboard

    def clipboard_text(self):
        """The text on the clipboard in UTF-8, or None while nothing is offered."""
        done = self.run("wl-paste", "--no-newline", "--type", "text/plain;charset=utf-8",
                        check=False)
        return done.stdout.decode("utf-8") if done.returncode == 0 else None

    def take_clipboard(self, text):
        """Puts a text on the clipboard as another program copies it: wl-copy serves it in the
        background until it has been pasted once."""
        subprocess.run(["wl-copy", "--paste-once", text], env=self._env, stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       timeout=TOOL_PATIENCE_SECONDS, check=True)

    # Screen

    def grab_screen(self, box=None):
        """What the output shows, cursor and all, as an Image: the whole of it, or the box
        (left, top, width, height)."""
        self._grabs += 1
        path = os.path.join(self._scratch, f"grab-{self._grabs}.png")
        where = [] if box is None else ["-g", "{},{} {}x{}".format(*box)]
        self.run("grim", "-t", "png", *where, path)
        return pngimage.read_png(path)

    def grab(self, window_id, path=None):
        """What the output shows of a window, as an Image."""
        window = self.window(window_id)
        if window is None:
            raise JourneyFailure(f"window {window_id} has gone")
        image = self.grab_screen((window.x, window.y, window.width, window.height))
        if path is not None:
            shutil.copyfile(os.path.join(self._scratch, f"grab-{self._grabs}.png"), path)
        return image
