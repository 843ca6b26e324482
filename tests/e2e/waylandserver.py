"""A private Wayland compositor for one journey: sway in its headless backend, with one output
of the same size as the X11 journeys' screen and no input device of its own.

sway refuses to run as root; run as root, it runs as the unprivileged user "nobody", with its
folders owned by that user. Its clients reach it through the absolute path of its socket."""

import glob
import json
import os
import pwd
import re
import shutil
import subprocess
import tempfile

from polling import PATIENCE_SECONDS, JourneyFailure, JourneySkipped, wait_for
from processes import stop

SCREEN = (1280, 1024)
OUTPUT = "HEADLESS-1"
UNPRIVILEGED_USER = "nobody"
# The output's size and place; no Xwayland, so that only Wayland clients take part.
CONFIG = f"""output {OUTPUT} resolution {SCREEN[0]}x{SCREEN[1]} position 0 0
xwayland disable
"""
# What the headless backend needs on a machine without a GPU or input devices.
BACKEND = {"WLR_BACKENDS": "headless", "WLR_LIBINPUT_NO_DEVICES": "1", "WLR_RENDERER": "pixman"}
# What sway's log says where it starts and answers but cannot work: it gets no memory to share
# with its clients (no writable /dev/shm, say), so it can draw no frame and hand out no keymap,
# and ends or stops answering as soon as the first device or window comes.
CANNOT_WORK = re.compile(r"Failed to allocate")


def _unprivileged_ids():
    try:
        entry = pwd.getpwnam(UNPRIVILEGED_USER)
        return entry.pw_uid, entry.pw_gid
    except KeyError:
        return 65534, 65534


class PrivateSway:
    """sway on a runtime folder of its own; the sockets are known once it answers on them."""

    def __init__(self, log_path):
        self._log_path = log_path
        self._process = None
        self._folder = None
        self.socket = None
        self.ipc_socket = None

    def __enter__(self):
        if shutil.which("sway") is None:
            raise JourneySkipped("sway is not installed (Debian package sway)")
        # The folder lies outside the journey's own, which only its owner may enter.
        self._folder = tempfile.mkdtemp(prefix="tonarik-sway-")
        runtime = os.path.join(self._folder, "runtime")
        os.mkdir(runtime, 0o700)
        config = os.path.join(self._folder, "config")
        with open(config, "w") as file:
            file.write(CONFIG)
        command = ["sway", "--config", config]
        if os.geteuid() == 0:
            uid, gid = _unprivileged_ids()
            for path in (self._folder, runtime, config):
                os.chown(path, uid, gid)
            command = ["setpriv", f"--reuid={uid}", f"--regid={gid}", "--clear-groups"] + command
        environment = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": self._folder,
                       "XDG_RUNTIME_DIR": runtime, "LANG": "C.UTF-8", **BACKEND}
        with open(self._log_path, "wb") as log:
            self._process = subprocess.Popen(command, env=environment, cwd=self._folder,
                                             stdin=subprocess.DEVNULL, stdout=log,
                                             stderr=subprocess.STDOUT)
        try:
            wait_for("sway's sockets and its headless output", lambda: self._ready(runtime))
        except JourneyFailure as failure:
            self.__exit__(None, None, None)
            raise JourneySkipped(f"sway could not start ({failure}):\n{self.log()}") from None
        except Exception:
            self.__exit__(None, None, None)
            raise
        return self

    def _ready(self, runtime):
        if self._process.poll() is not None:
            raise JourneySkipped(f"sway ended at start with status {self._process.returncode}:"
                                 f"\n{self.log()}")
        sockets = [path for path in glob.glob(os.path.join(runtime, "wayland-*"))
                   if not path.endswith(".lock")]
        ipc = glob.glob(os.path.join(runtime, "sway-ipc.*.sock"))
        if not sockets or not ipc:
            return False
        self.socket, self.ipc_socket = sockets[0], ipc[0]
        done = subprocess.run(["swaymsg", "--socket", self.ipc_socket, "--raw", "-t",
                               "get_outputs"], stdin=subprocess.DEVNULL, capture_output=True,
                              timeout=PATIENCE_SECONDS)
        if done.returncode != 0:
            return False
        outputs = {output["name"]: output["rect"] for output in json.loads(done.stdout)}
        rect = outputs.get(OUTPUT)
        if rect is None or (rect["width"], rect["height"]) != SCREEN:
            return False
        cannot_work = self.why_it_cannot_work()
        if cannot_work:
            raise JourneySkipped(f"sway started but cannot work here; its log says:\n{cannot_work}")
        return True

    def why_it_cannot_work(self):
        """The first line of sway's log that says it cannot work here, or None."""
        return next((line for line in self.log().splitlines() if CANNOT_WORK.search(line)), None)

    def log(self):
        with open(self._log_path, "rb") as log:
            return log.read().decode(errors="replace").strip()

    def __exit__(self, *exc):
        stop(self._process)
        if self._folder is not None:
            shutil.rmtree(self._folder, ignore_errors=True)
        return False
