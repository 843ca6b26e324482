"""The processes a journey starts: running a tool, stopping a server, and finding what is
left by the private home they all inherit."""

import os
import subprocess

from polling import JourneyFailure

TOOL_PATIENCE_SECONDS = 30
STOP_PATIENCE_SECONDS = 10


def run_tool(env, *command, check=True):
    """Runs a tool to its end with its output captured; with check, a failure fails the
    journey with what the tool said."""
    done = subprocess.run(command, env=env, stdin=subprocess.DEVNULL, capture_output=True,
                          timeout=TOOL_PATIENCE_SECONDS)
    if check and done.returncode != 0:
        raise JourneyFailure(f"{' '.join(command)} failed: {done.stderr.decode().strip()}")
    return done


def stop(process):
    """Ends a process that may still run: politely, and at once where it does not listen."""
    if process is None or process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(timeout=STOP_PATIENCE_SECONDS)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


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
