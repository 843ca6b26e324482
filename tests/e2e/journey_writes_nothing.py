"""With its home and its XDG config, data and state folders empty and private, and no session
bus to talk to, the program writes nothing there and leaves nothing running: not at start, not
while it is used, not when it ends. With dbus-x11 installed, the D-Bus library would start a
session bus of its own for a program that looks for one, under ~/.dbus, and leave it running."""

import os
import shutil

import journey
import tonarik
from polling import check
from processes import processes_with_home

ASIDE = (-300, -300)


def files_under(folders):
    found = []
    for folder in folders:
        for root, dirs, files in os.walk(folder):
            found += [os.path.join(root, name) for name in dirs + files]
    return sorted(found)


def writes_nothing(session):
    check(shutil.which("dbus-launch") is not None,
          "this journey needs dbus-launch (Debian package dbus-x11): without it, nothing would "
          "start a session bus and the journey would prove nothing")
    program = tonarik.Tonarik(session)
    program.copy(tonarik.COPY_HEX, "#9370D8")
    program.click(tonarik.VIEW_LIST)
    program.click(tonarik.LIST_FIRST_ENTRY)
    program.copy(tonarik.COPY_NAME, "Aliceblue")
    program.click(tonarik.VIEW_PALETTE)
    # The first colour, the oldest of those shown since start, chosen in the "copy as" menu.
    program.in_copy_as_menu("Up", "Return")
    program.copy(tonarik.COPY_HEX, "#9370D8")

    program.drag_window(ASIDE)
    program.open_about_box()
    program.click(tonarik.EXIT_BUTTON)
    status = program.wait_for_exit()
    check(status == 0, f"the program ended with status {status}:\n{program.output()}")

    written = files_under(session.private_dirs.values())
    left = [f"{pid} {command}"
            for pid, command in processes_with_home(session.private_dirs["HOME"])]
    faults = []
    if written:
        faults.append("the program wrote into its home or XDG folders: " + ", ".join(
            os.path.relpath(path, session.workdir) for path in written))
    if left:
        faults.append("processes outlived the program: " + "; ".join(left))
    check(not faults, "\n".join(faults))


if __name__ == "__main__":
    journey.run(writes_nothing)
