""""Помощь" opens the about box; a click on each of its two links hands its address to the
desktop's opener, here a stand-in xdg-open put first on the program's PATH that writes down what
it was given."""

import os
import stat

import journey
import tonarik
from polling import check, wait_for



def is_link_blue(pixel):
    """Pure blue, or pure blue blended with the grey background at a glyph's edge: small type
    may cover no pixel wholly."""
    red, green, blue = pixel
    return red == green and blue - red > 100

# Rows of link text further apart than this belong to different lines.
LINE_GAP = 3

STAND_IN = """#!/bin/sh
# Writes down the address it was asked to open, in place of opening it.
printf '%s\\n' "$*" >>"{log}"
"""


def install_stand_in(folder, log):
    os.mkdir(folder)
    opener = os.path.join(folder, "xdg-open")
    with open(opener, "w") as file:
        file.write(STAND_IN.format(log=log))
    os.chmod(opener, stat.S_IRWXU)


def link_boxes(image):
    """Bounding boxes of the runs of link-blue text, line by line from the top."""
    rows = {}
    for y in range(image.height):
        xs = [x for x in range(image.width) if is_link_blue(image.pixel(x, y))]
        if xs:
            rows[y] = (min(xs), max(xs) + 1)
    boxes = []
    for y in sorted(rows):
        left, right = rows[y]
        if boxes and y - boxes[-1][3] <= LINE_GAP:
            box = boxes[-1]
            boxes[-1] = (min(box[0], left), box[1], max(box[2], right), y + 1)
        else:
            boxes.append((left, y, right, y + 1))
    return boxes


def opened(log):
    if not os.path.exists(log):
        return []
    with open(log, encoding="utf-8") as file:
        return file.read().splitlines()


def about_link(session):
    log = os.path.join(session.workdir, "opened.txt")
    stand_in = os.path.join(session.workdir, "stand-in")
    install_stand_in(stand_in, log)
    program = tonarik.Tonarik(session, path_prefix=stand_in)

    about = program.open_about_box()
    program.park_pointer()
    boxes = link_boxes(session.x.grab(about.id))
    check(len(boxes) == 2, f"the about box shows {len(boxes)} runs of link text, not 2: {boxes}")

    addresses = [f"mailto:{session.args.mail}", f"http://www.{session.args.home_host}"]
    for box, address in zip(boxes, addresses):
        seen_before = len(opened(log))
        left, top, right, bottom = box
        session.x.click(about.x + (left + right) // 2, about.y + (top + bottom) // 2)
        program.park_pointer()
        wait_for(f"{address} handed to xdg-open", lambda: opened(log)[seen_before:],
                 accept=lambda new: new == [address])


def arguments(parser):
    parser.add_argument("--mail", required=True, help="the contact address the build shows")
    parser.add_argument("--home-host", required=True, help="the home page's host name")


if __name__ == "__main__":
    journey.run(about_link, arguments)
