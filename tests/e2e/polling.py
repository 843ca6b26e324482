"""Bounded waiting on a state that the program or the X server reaches in its own time."""

import time

# Generous, so that a loaded machine is not mistaken for a fault; a journey that fails waits
# this long at most for each state.
PATIENCE_SECONDS = 20.0
PAUSE_SECONDS = 0.05


class JourneyFailure(Exception):
    """What a user would have seen go wrong."""


class JourneySkipped(Exception):
    """Why the journey cannot run on this machine at all, as opposed to failing there."""


def wait_for(what, probe, accept=bool, patience=PATIENCE_SECONDS):
    """Calls probe() until accept() takes what it returns, and gives that back.

    Fails, naming what was awaited and what was seen last, once patience runs out.
    """
    deadline = time.monotonic() + patience
    while True:
        seen = probe()
        if accept(seen):
            return seen
        if time.monotonic() > deadline:
            raise JourneyFailure(f"waited for {what}; last seen: {seen!r}")
        time.sleep(PAUSE_SECONDS)


def check(condition, message):
    if not condition:
        raise JourneyFailure(message)
