"""A private D-Bus session for one journey with the accessibility bus on it, as a desktop
session has: a session bus of its own, the AT-SPI bus launcher on it, and the AT-SPI registry
on the accessibility bus that the launcher starts. Nothing of the desktop the tests run from
(its session bus, its screen reader) takes part."""

import os
import select
import shutil
import signal
import subprocess
import sys
import time

from polling import PATIENCE_SECONDS, PAUSE_SECONDS, JourneyFailure, wait_for
from processes import processes_with_home, stop

# Where Debian and its kin keep the launcher, which is not on PATH.
LIBEXEC_FOLDERS = ("/usr/libexec", "/usr/lib/at-spi2-core", "/usr/lib/at-spi2")
LAUNCHER = "at-spi-bus-launcher"
LAUNCHER_NAME = "org.a11y.Bus"
REGISTRY_NAME = "org.a11y.atspi.Registry"
STOP_PATIENCE_SECONDS = 10


def find_launcher():
    for folder in LIBEXEC_FOLDERS:
        path = os.path.join(folder, LAUNCHER)
        if os.access(path, os.X_OK):
            return path
    return shutil.which(LAUNCHER)


def missing_tools():
    """The tools the buses need that are not installed, each with its Debian package."""
    missing = [f"{tool} (Debian package dbus)" for tool in ("dbus-daemon", "dbus-send")
               if shutil.which(tool) is None]
    if find_launcher() is None:
        missing.append(f"{LAUNCHER} (Debian package at-spi2-core)")
    return missing


def read_line(read_end, what, log_path):
    """The first line written to the pipe, once it is whole."""
    text = b""
    deadline = time.monotonic() + PATIENCE_SECONDS
    while not text.endswith(b"\n"):
        ready, _, _ = select.select([read_end], [], [], max(deadline - time.monotonic(), 0))
        chunk = os.read(read_end, 256) if ready else b""
        if not chunk:
            with open(log_path, "rb") as log:
                said = log.read().decode(errors="replace")
            raise JourneyFailure(f"{what} did not start:\n{said}")
        text += chunk
    return text.decode().strip()


def send(environment, address, destination, path, method, *arguments):
    """A method call on the bus at the address, with dbus-send's typed arguments ("string:…");
    its reply as dbus-send prints it."""
    done = subprocess.run(
        ["dbus-send", f"--bus={address}", "--print-reply", f"--dest={destination}", path, method,
         *arguments],
        env=environment, stdin=subprocess.DEVNULL, capture_output=True, timeout=PATIENCE_SECONDS)
    if done.returncode != 0:
        raise JourneyFailure(f"{method} to {destination} failed: "
                             f"{done.stderr.decode(errors='replace').strip()}")
    return done.stdout.decode(errors="replace")


class PrivateAccessibilityBus:
    """Starts on the session's private folders; its processes and all they start run with the
    session's private HOME, by which they are found again at the end."""

    def __init__(self, session):
        self._workdir = session.workdir
        self._home = session.private_dirs["HOME"]
        self._processes = []
        session.on_teardown(self._stop)
        self.environment = session.program_environment()
        self.address = self._start_session_bus()
        self.environment["DBUS_SESSION_BUS_ADDRESS"] = self.address
        self._start_launcher()
        self._start_registry()

    # Starting

    def _start_session_bus(self):
        log_path = os.path.join(self._workdir, "session-bus.log")
        socket = os.path.join(self._workdir, "session-bus")
        read_end, write_end = os.pipe()
        with open(log_path, "wb") as log:
            # The session bus's own configuration, as a desktop has it, on a socket of its own.
            self._processes.append(subprocess.Popen(
                ["dbus-daemon", "--session", "--nofork", f"--address=unix:path={socket}",
                 f"--print-address={write_end}"],
                env=self.environment, pass_fds=(write_end,), stdin=subprocess.DEVNULL,
                stdout=log, stderr=subprocess.STDOUT))
        os.close(write_end)
        try:
            return read_line(read_end, "the private session bus", log_path)
        finally:
            os.close(read_end)

    def _start_launcher(self):
        log_path = os.path.join(self._workdir, "atspi-bus.log")
        with open(log_path, "wb") as log:
            # As a desktop session's autostart entry starts it.
            launcher = subprocess.Popen([find_launcher(), "--launch-immediately"],
                                        env=self.environment, stdin=subprocess.DEVNULL,
                                        stdout=log, stderr=subprocess.STDOUT)
        self._processes.append(launcher)

        def owned():
            if launcher.poll() is not None:
                with open(log_path, "rb") as said:
                    raise JourneyFailure(f"{LAUNCHER} ended with status {launcher.returncode}:\n"
                                         f"{said.read().decode(errors='replace')}")
            return self._has_owner(self.address, LAUNCHER_NAME)

        # Until the launcher owns its name, asking for the accessibility bus would have the
        # session bus start a second launcher.
        wait_for(f"{LAUNCHER} on the private session bus as {LAUNCHER_NAME}", owned)

    def _start_registry(self):
        reply = self._send(self.address, LAUNCHER_NAME, "/org/a11y/bus", "org.a11y.Bus.GetAddress")
        address = reply.partition('string "')[2].rpartition('"')[0]
        if not address:
            raise JourneyFailure(f"{LAUNCHER} gave no accessibility bus address: {reply!r}")
        # The accessibility bus starts the registry on demand from its service file, as it does
        # for the first program or screen reader that asks for it in a desktop session.
        self._send(address, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                   "org.freedesktop.DBus.StartServiceByName", f"string:{REGISTRY_NAME}", "uint32:0")
        wait_for(f"the AT-SPI registry ({REGISTRY_NAME}, from at-spi2-core) on the "
                 "accessibility bus", lambda: self._has_owner(address, REGISTRY_NAME))

    # Asking the buses

    def _send(self, address, destination, path, method, *arguments):
        return send(self.environment, address, destination, path, method, *arguments)

    def _has_owner(self, address, name):
        reply = self._send(address, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                           "org.freedesktop.DBus.NameHasOwner", f"string:{name}")
        return "boolean true" in reply

    # Stopping

    def _stop(self):
        """Ends the launcher, which ends the accessibility bus, then the session bus; then waits
        for all that they started (the registry among them) to be gone, and ends what stays."""
        for process in reversed(self._processes):
            stop(process)
        deadline = time.monotonic() + STOP_PATIENCE_SECONDS
        while processes_with_home(self._home) and time.monotonic() < deadline:
            time.sleep(PAUSE_SECONDS)
        for pid, command in processes_with_home(self._home):
            print(f"ending {pid} {command}: it outlived the private session bus",
                  file=sys.stderr)
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
