"""What every journey shares: its command line, a scratch folder, a private display server (an X
server, or a Wayland compositor), the program's environment, and a verdict printed on one
line."""

import argparse
import os
import shutil
import sys
import tempfile
import traceback

from polling import JourneyFailure, JourneySkipped
from xserver import PrivateXServer
from xtools import XTools, require_tools

# The status that tells CTest a journey could not run here at all.
SKIPPED_STATUS = 77
# The variables through which a desktop gives Qt programs their platform, theme, scale and fonts,
# one name a line: no journey takes them from the session it is started from.
DESKTOP_VARIABLES = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir,
                                 "scripts", "desktop-variables")


def clear_desktop_variables():
    with open(DESKTOP_VARIABLES, encoding="utf-8") as listing:
        for line in listing:
            name = line.strip()
            if name and not name.startswith("#"):
                os.environ.pop(name, None)


class X11Desktop:
    """A private virtual X server with no window manager, and the X clients of xtools."""

    name = "X11"

    @staticmethod
    def add_arguments(parser):
        parser.add_argument("--grab", required=True, help="the tonarik_grabwindow binary")

    def __init__(self, args, workdir):
        self._args = args
        self._server = PrivateXServer(os.path.join(workdir, "xvfb.log"))

    def __enter__(self):
        require_tools()
        self._server.__enter__()
        return self

    def __exit__(self, *exc):
        return self._server.__exit__(*exc)

    def program_environment(self):
        return {"DISPLAY": self._server.display, "QT_QPA_PLATFORM": "xcb"}

    def tools(self, runtime_dir, scratch_dir):
        return XTools(self._server.display, self._args.grab, runtime_dir, scratch_dir)

    def check_after_journey(self, session):
        """What every journey on this desktop must also show; nothing more on X11."""


class Session:
    """One journey's display server, tools and private folders."""

    def __init__(self, args, workdir, desktop):
        self.args = args
        self.program = args.program
        self.workdir = workdir
        self.desktop = desktop
        self._teardowns = []
        # The program's own home and XDG folders, empty at start; the journey that checks that
        # the program writes nothing looks into them at the end.
        self.private_dirs = {}
        for name in ("HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"):
            self.private_dirs[name] = self._folder(name.lower())
        self._program_runtime = self._folder("program-runtime")
        self.x = desktop.tools(self._folder("tools-runtime"), self._folder("grabs"))
        if hasattr(self.x, "close"):
            self.on_teardown(self.x.close)

    def _folder(self, name):
        path = os.path.join(self.workdir, name)
        os.mkdir(path, 0o700)
        return path

    def program_environment(self, path_prefix=None):
        """A small environment of its own, so that nothing of the desktop the tests run from
        (its session bus, its browser setting, its home) reaches the program."""
        path = os.environ.get("PATH", "/usr/bin:/bin")
        if path_prefix:
            path = path_prefix + os.pathsep + path
        environment = {"PATH": path, "XDG_RUNTIME_DIR": self._program_runtime, "LANG": "C.UTF-8"}
        environment.update(self.desktop.program_environment())
        environment.update(self.private_dirs)
        for passed in ("LD_LIBRARY_PATH", "QT_PLUGIN_PATH"):
            if passed in os.environ:
                environment[passed] = os.environ[passed]
        return environment

    def on_teardown(self, action):
        self._teardowns.append(action)

    def teardown(self):
        for action in reversed(self._teardowns):
            action()


def report_leftovers(workdir):
    """Tells where the failed journey's files are, with the end of what the program said."""
    log = os.path.join(workdir, "program.log")
    if os.path.exists(log):
        with open(log, encoding="utf-8", errors="replace") as file:
            said = file.read().splitlines()[-40:]
        if said:
            print("the program's last words:\n  " + "\n  ".join(said), file=sys.stderr)
    print(f"(the journey's files are kept in {workdir})", file=sys.stderr)


def run(journey, add_arguments=None, desktop=X11Desktop):
    """Runs journey(session) on a fresh display server of the desktop's kind; exits 0 when it
    passes, 1 when it fails, and SKIPPED_STATUS, saying why, when it cannot run here."""
    clear_desktop_variables()
    parser = argparse.ArgumentParser(description=journey.__doc__)
    parser.add_argument("--program", required=True, help="the tonarik binary")
    desktop.add_arguments(parser)
    if add_arguments:
        add_arguments(parser)
    args = parser.parse_args()
    # The verdict quotes Russian captions: in a locale that cannot show them, it escapes them.
    sys.stdout.reconfigure(errors="backslashreplace")
    sys.stderr.reconfigure(errors="backslashreplace")
    name = os.path.splitext(os.path.basename(sys.argv[0]))[0]

    workdir = tempfile.mkdtemp(prefix=f"tonarik-{name}-")
    keep = False
    try:
        with desktop(args, workdir) as server:
            session = Session(args, workdir, server)
            try:
                journey(session)
                server.check_after_journey(session)
            finally:
                session.teardown()
    except JourneySkipped as reason:
        print(f"SKIP: {name}: {reason}", file=sys.stderr)
        sys.exit(SKIPPED_STATUS)
    except JourneyFailure as failure:
        print(f"FAIL: {name}: {failure}", file=sys.stderr)
        report_leftovers(workdir)
        keep = True
        sys.exit(1)
    except Exception:
        traceback.print_exc()
        report_leftovers(workdir)
        keep = True
        sys.exit(1)
    finally:
        if not keep:
            shutil.rmtree(workdir, ignore_errors=True)
    print(f"PASS: {name} ({desktop.name})")
