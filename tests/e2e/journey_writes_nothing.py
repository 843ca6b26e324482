"""With its home and its XDG config, data and state folders empty and private, the program
writes nothing there: not at start, not while it is used, not when it ends."""

import os

import journey
import tonarik
from polling import check

ASIDE = (-300, -300)


def files_under(folders):
    found = []
    for folder in folders:
        for root, dirs, files in os.walk(folder):
            found += [os.path.join(root, name) for name in dirs + files]
    return sorted(found)


def writes_nothing(session):
    program = tonarik.Tonarik(session)
    program.copy(tonarik.COPY_HEX, "#9370D8")
    program.click(tonarik.VIEW_LIST)
    program.click(tonarik.LIST_FIRST_ENTRY)
    program.copy(tonarik.COPY_NAME, "Aliceblue")
    program.click(tonarik.VIEW_PALETTE)

    program.drag_window(ASIDE)
    program.open_about_box()
    program.click(tonarik.EXIT_BUTTON)
    status = program.wait_for_exit()
    check(status == 0, f"the program ended with status {status}:\n{program.output()}")

    written = files_under(session.private_dirs.values())
    check(not written, "the program wrote into its home or XDG folders: " + ", ".join(
        os.path.relpath(path, session.workdir) for path in written))


if __name__ == "__main__":
    journey.run(writes_nothing)
