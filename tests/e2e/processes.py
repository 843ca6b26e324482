"""The processes a journey started, found by the private home they all inherit."""

import os


def processes_with_home(home):
    """(pid, command line) of the processes that run with this HOME: what a journey started
    with its private home, and their children and theirs, which inherit it."""
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/environ", "rb") as environ:
                variables = environ.read().split(b"\0")
            with open(f"/proc/{entry}/cmdline", "rb") as cmdline:
                command = cmdline.read().replace(b"\0", b" ").decode(errors="replace").strip()
        except OSError:
            continue  # gone meanwhile, or not ours to read
        if b"HOME=" + os.fsencode(home) in variables:
            found.append((int(entry), command))
    return found
