"""The Wayland journeys' desktop: a private sway, the program on Qt's Wayland platform, and the
Wayland clients of waylandtools. Every journey there also checks that the program said nothing:
Qt prints its warnings (a cursor it could not hand over, a request Wayland does not know) on
the program's standard error, and no user should see one."""

import os

from polling import JourneyFailure, JourneySkipped
from waylandserver import PrivateSway
from waylandtools import WaylandTools, require_tools


class WaylandDesktop:
    name = "Wayland"

    @staticmethod
    def add_arguments(parser):
        parser.add_argument("--pointer", required=True,
                            help="the virtual pointer helper, or an empty string where it could "
                                 "not be built")

    def __init__(self, args, workdir):
        self._args = args
        self._server = PrivateSway(os.path.join(workdir, "sway.log"))

    def __enter__(self):
        if not self._args.pointer:
            raise JourneySkipped("the virtual pointer helper was not built: CMake found no "
                                 "libwayland-client (Debian package libwayland-dev)")
        self._server.__enter__()
        try:
            require_tools()
        except Exception:
            self._server.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, exc_type, exc, traceback):
        # A journey that failed on a sway that could not work says so, and is skipped.
        cannot_work = None
        if exc_type is not None and not issubclass(exc_type, JourneySkipped):
            cannot_work = self._server.why_it_cannot_work()
        self._server.__exit__(exc_type, exc, traceback)
        if cannot_work:
            raise JourneySkipped(
                f"sway cannot work here ({exc}); its log says:\n{cannot_work}") from None
        return False

    def program_environment(self):
        # The socket's absolute path: the program's runtime folder is its own, not sway's.
        return {"WAYLAND_DISPLAY": self._server.socket, "QT_QPA_PLATFORM": "wayland"}

    def tools(self, runtime_dir, scratch_dir):
        return WaylandTools(self._server, self._args.pointer, runtime_dir, scratch_dir)

    def check_after_journey(self, session):
        log = os.path.join(session.workdir, "program.log")
        said = ""
        if os.path.exists(log):
            with open(log, encoding="utf-8", errors="replace") as file:
                said = file.read().strip()
        if said:
            raise JourneyFailure(f"the program printed on Wayland:\n{said}")
