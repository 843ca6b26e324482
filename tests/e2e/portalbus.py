"""The desktop portal's colour picker for a journey: a private session bus that starts nothing
on demand, and the portal tests' stand-in for the portal on it, told how to answer through its
control interface (tests/platform/portal/portal_standin.cpp)."""

import os
import subprocess

from atspibus import read_line, send
from polling import wait_for
from processes import stop

PORTAL_NAME = "org.freedesktop.portal.Desktop"
PORTAL_PATH = "/org/freedesktop/portal/desktop"
CONTROL_INTERFACE = "org.example.Tonarik.PortalStandIn"


class PortalBus:
    """Starts the bus; the stand-in runs from start_portal() until stop_portal()."""

    def __init__(self, session, standin, config):
        self._workdir = session.workdir
        self._standin_program = standin
        self._standin = None
        self._environment = session.program_environment()
        session.on_teardown(self._stop)
        log_path = os.path.join(self._workdir, "portal-bus.log")
        read_end, write_end = os.pipe()
        with open(log_path, "wb") as log:
            self._bus = subprocess.Popen(
                ["dbus-daemon", f"--config-file={config}", "--nofork",
                 f"--print-address={write_end}"],
                env=self._environment, pass_fds=(write_end,), stdin=subprocess.DEVNULL,
                stdout=log, stderr=subprocess.STDOUT)
        os.close(write_end)
        try:
            self.address = read_line(read_end, "the private session bus", log_path)
        finally:
            os.close(read_end)
        self._environment["DBUS_SESSION_BUS_ADDRESS"] = self.address

    def start_portal(self):
        with open(os.path.join(self._workdir, "portal-standin.log"), "ab") as log:
            self._standin = subprocess.Popen([self._standin_program], env=self._environment,
                                             stdin=subprocess.DEVNULL, stdout=log,
                                             stderr=subprocess.STDOUT)
        wait_for(f"the portal stand-in on the bus as {PORTAL_NAME}", self._portal_on_bus)

    def stop_portal(self):
        stop(self._standin)
        wait_for(f"{PORTAL_NAME} gone from the bus", self._portal_on_bus,
                 accept=lambda on: not on)

    def answer(self, how, red=0.0, green=0.0, blue=0.0):
        """Has the stand-in answer the next picks so (SetAnswer's own words: colour, cancel, …)."""
        self._send(PORTAL_NAME, PORTAL_PATH, f"{CONTROL_INTERFACE}.SetAnswer", f"string:{how}",
                   f"double:{red}", f"double:{green}", f"double:{blue}")

    def calls(self):
        reply = self._send(PORTAL_NAME, PORTAL_PATH, f"{CONTROL_INTERFACE}.Calls")
        return int(reply.split()[-1])

    def _portal_on_bus(self):
        if self._standin is not None and self._standin.poll() is not None:
            return False
        reply = self._send("org.freedesktop.DBus", "/org/freedesktop/DBus",
                           "org.freedesktop.DBus.NameHasOwner", f"string:{PORTAL_NAME}")
        return "boolean true" in reply

    def _send(self, destination, path, method, *arguments):
        return send(self._environment, self.address, destination, path, method, *arguments)

    def _stop(self):
        stop(self._standin)
        stop(self._bus)
