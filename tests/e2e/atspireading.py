"""Reading the program as a screen reader reads it, on the AT-SPI bus of a journey's private
session: its windows' trees, through atspitree.py, and the events it sends, through
atspievents.py. Both run in a Python that can import pyatspi."""

import json
import os
import select
import subprocess
import sys
from dataclasses import dataclass

import atspibus
from polling import PATIENCE_SECONDS, JourneyFailure, check, wait_for
from processes import stop

HERE = os.path.dirname(os.path.abspath(__file__))
TREE_READER = os.path.join(HERE, "atspitree.py")
EVENT_LISTENER = os.path.join(HERE, "atspievents.py")
# Debian's python3-pyatspi is built for the system's own interpreter, which may not be the
# first python3 on PATH.
SYSTEM_PYTHON = "/usr/bin/python3"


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


def nodes(tree):
    """Every object of a tree read by read_window(), the tree's own top first."""
    yield tree
    for child in tree["children"]:
        yield from nodes(child)


class HeardEvents:
    """The events of one application on the bus, as a screen reader hears them, from a listener
    started before the application so that the application sends it every event."""

    def __init__(self, session, python, environment, application, event_types):
        self._log = open(os.path.join(session.workdir, "atspi-events.log"), "wb")
        self._process = subprocess.Popen(
            [python, "-B", EVENT_LISTENER, application, *event_types], env=environment,
            stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=self._log)
        session.on_teardown(self._stop)
        self._pending = b""
        self.heard = []
        wait_for("the AT-SPI event listener registered", self._ready)

    def _stop(self):
        stop(self._process)
        self._log.close()

    def _read(self):
        """Takes in every whole line the listener has printed so far."""
        stream = self._process.stdout
        while select.select([stream], [], [], 0)[0]:
            chunk = os.read(stream.fileno(), 65536)
            if not chunk:
                break
            self._pending += chunk
        *lines, self._pending = self._pending.split(b"\n")
        self.heard.extend(json.loads(line) for line in lines if line.strip())

    def _ready(self):
        if self._process.poll() is not None:
            with open(self._log.name, "rb") as said:
                raise JourneyFailure(f"the AT-SPI event listener ended with status "
                                     f"{self._process.returncode}:\n"
                                     f"{said.read().decode(errors='replace')}")
        self._read()
        return any(event.get("ready") for event in self.heard)

    def mark(self):
        """Where the events heard from now on begin."""
        self._read()
        return len(self.heard)

    def wait(self, what, accept, since):
        """The first event heard after the mark since that accept() takes; fails, saying what
        was heard meanwhile, where none comes."""
        def first():
            self._read()
            return next((event for event in self.heard[since:] if accept(event)), None)

        try:
            return wait_for(what, first, accept=lambda event: event is not None)
        except JourneyFailure:
            raise JourneyFailure(f"waited for {what}; heard meanwhile: "
                                 f"{json.dumps(self.heard[since:], ensure_ascii=False)}") from None
