"""A private virtual X server for one journey, with no window manager."""

import os
import select
import subprocess
import time

from processes import stop

SCREEN = "1280x1024x24"
START_PATIENCE_SECONDS = 30.0


class PrivateXServer:
    """Xvfb on a display of its own choosing; the display name is known once it accepts clients."""

    def __init__(self, log_path):
        self._log_path = log_path
        self._process = None
        self.display = None

    def __enter__(self):
        read_end, write_end = os.pipe()
        with open(self._log_path, "wb") as log:
            self._process = subprocess.Popen(
                # -noreset: the server would otherwise reset, refusing clients for a moment,
                # each time its last client leaves, as the program does when a journey ends it.
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0", SCREEN,
                 "-nolisten", "tcp", "-noreset"],
                pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=log,
                stderr=subprocess.STDOUT)
        os.close(write_end)
        try:
            self.display = ":" + self._read_display_number(read_end)
        except Exception:
            self.__exit__(None, None, None)
            raise
        finally:
            os.close(read_end)
        return self

    def _read_display_number(self, read_end):
        # Xvfb writes the number followed by a line break when it is ready.
        text = b""
        deadline = time.monotonic() + START_PATIENCE_SECONDS
        while not text.endswith(b"\n"):
            left = deadline - time.monotonic()
            ready, _, _ = select.select([read_end], [], [], max(left, 0))
            chunk = os.read(read_end, 16) if ready else b""
            if not chunk:
                with open(self._log_path, "rb") as log:
                    said = log.read().decode(errors="replace")
                raise RuntimeError(f"the virtual X server did not start:\n{said}")
            text += chunk
        return text.decode().strip()

    def __exit__(self, *exc):
        stop(self._process)
        return False
