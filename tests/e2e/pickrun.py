"""A pick from the command line, `tonarik --pick`, started as a script or a desktop's shortcut
starts it: its output, what it said on its error stream, and its exit status."""

import os
import subprocess

from polling import PATIENCE_SECONDS, JourneyFailure, wait_for
from processes import processes_with_home

# The exit statuses a pick ends with.
PICKED = 0
NOTHING_PICKED = 1
NO_PICK = 2


class Pick:
    """One run of `tonarik --pick` with the arguments given."""

    def __init__(self, session, *arguments, environment=None):
        self._session = session
        self.arguments = arguments
        environment = {**session.program_environment(), **(environment or {})}
        self._number = len([name for name in os.listdir(session.workdir)
                            if name.startswith("pick-")]) // 2 + 1
        self._out = open(os.path.join(session.workdir, f"pick-{self._number}.out"), "wb")
        self._err = open(os.path.join(session.workdir, f"pick-{self._number}.err"), "wb")
        self.process = subprocess.Popen([session.program, "--pick", *arguments],
                                        env=environment, cwd=session.workdir,
                                        stdin=subprocess.DEVNULL, stdout=self._out,
                                        stderr=self._err)
        session.on_teardown(self._end)

    def _end(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self._out.close()
        self._err.close()

    def running(self):
        return self.process.poll() is None

    def check_running(self, what):
        if not self.running():
            raise JourneyFailure(f"the pick {' '.join(self.arguments)} ended with status "
                                 f"{self.process.returncode} while {what}:\n{self.said()}")

    def finish(self):
        """Waits for the pick to end; its status, output and error stream."""
        try:
            status = self.process.wait(timeout=PATIENCE_SECONDS)
        except subprocess.TimeoutExpired:
            raise JourneyFailure(f"the pick {' '.join(self.arguments)} was still running "
                                 f"{PATIENCE_SECONDS} s after it should have ended") from None
        return status, self.output(), self.said()

    def output(self):
        with open(self._out.name, "rb") as file:
            return file.read().decode(errors="replace")

    def said(self):
        with open(self._err.name, "rb") as file:
            return file.read().decode(errors="replace")


def check_outcome(pick, status, output, said=""):
    """Waits for the pick's end and fails unless it ended as given: its status, all it wrote,
    and a text its error stream must hold (nothing at all where empty)."""
    got_status, got_output, got_said = pick.finish()
    what = f"the pick {' '.join(pick.arguments)}"
    if got_status != status or got_output != output:
        raise JourneyFailure(f"{what} ended with status {got_status} and wrote {got_output!r}; "
                             f"expected status {status} and {output!r}. It said:\n{got_said}")
    if (said and said not in got_said) or (not said and got_said):
        raise JourneyFailure(f"{what} said {got_said!r} on its error stream; expected "
                             f"{said or 'nothing'!r}")


def program_forms(session):
    """The short names of the forms, as `tonarik --help` lists them."""
    done = subprocess.run([session.program, "--help"], env=session.program_environment(),
                          stdin=subprocess.DEVNULL, capture_output=True, timeout=PATIENCE_SECONDS,
                          check=True)
    lines = done.stdout.decode().splitlines()
    start = next(i for i, line in enumerate(lines) if line.startswith("The forms,"))
    forms = []
    for line in lines[start + 1:]:
        if not line.startswith("  "):
            break
        forms.append(line.split()[0])
    return forms


def wait_until_gone(session, window, what):
    wait_for(what, lambda: session.x.attributes(window.id).get("Map State"),
             accept=lambda state: state != "IsViewable")


def clipboard_keepers(session):
    """The processes of the program that a pick with --copy left to keep its colour on the
    clipboard: the program's, with the session's private home, and none of the journey's own."""
    return [(pid, command) for pid, command in processes_with_home(session.private_dirs["HOME"])
            if command.startswith(session.program + " ")]
