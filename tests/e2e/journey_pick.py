"""A pick from anywhere without the window, `tonarik --pick`, on a root window whose every device
pixel has a colour of its own: a click prints the pixel under the pointer, in every form of the
copy menu and through a template; the arrow keys move the pointer by one device pixel, and by
ten with Shift, and Return prints the pixel they have put it on; Escape and a right-click give up,
with status 1 and nothing printed; a form that has nothing for the colour prints nothing either.
A pick started while a desktop's shortcut still holds the keyboard waits for it.
With --copy the colour goes on the clipboard too, the command returns at once, and the process
that keeps it there ends once another program takes the clipboard. Every way out lets go of the
pointer and the keyboard, and leaves no window and no process behind."""

import math
import re
import subprocess
from fractions import Fraction

import journey
import pickrun
from pickrun import NO_PICK, NOTHING_PICKED, PICKED, Pick, check_outcome, clipboard_keepers
from polling import JourneyFailure, check, wait_for
from processes import stop

# A device pixel of the pattern in palevioletred, 216, 112, 147, a colour with a name; the one
# right of it has none.
NAMED_PIXEL = (728, 880)
NAMED = {(216, 112, 147): "palevioletred"}
# Where the keys start from, well inside the screen.
KEYS_START = (300, 400)


def decimal(rgb):
    return rgb[0] + 256 * rgb[1] + 65536 * rgb[2]


def half_up(value):
    return int(value + Fraction(1, 2)) if value >= 0 else -int(-value + Fraction(1, 2))


def whole_hsl(rgb):
    """Hue in whole degrees, saturation and lightness in whole percents, as CSS defines them."""
    largest, smallest = max(rgb), min(rgb)
    spread, total = largest - smallest, largest + smallest
    lightness = half_up(Fraction(100 * total, 510))
    if spread == 0:
        return 0, 0, lightness
    saturation = half_up(Fraction(100 * spread, total if total <= 255 else 510 - total))
    red, green, blue = rgb
    if largest == red:
        hue = Fraction(60 * (green - blue), spread)
    elif largest == green:
        hue = Fraction(60 * (blue - red), spread) + 120
    else:
        hue = Fraction(60 * (red - green), spread) + 240
    return half_up(hue % 360) % 360, saturation, lightness


def windows_hex(rgb):
    return "00%02X%02X%02X" % (rgb[2], rgb[1], rgb[0])


def fractions(rgb):
    """Each level over 255, to three decimals: no level lies half way between two of them."""
    return ", ".join("%d.%03d" % divmod(half_up(Fraction(1000 * level, 255)), 1000)
                     for level in rgb)


def oklch(rgb):
    """Lightness in percent, chroma and hue in degrees, by OKLab's own published matrices."""
    def linear(level):
        c = level / 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4

    red, green, blue = (linear(level) for level in rgb)
    cone = [math.copysign(abs(v) ** (1 / 3), v) for v in (
        0.4122214708 * red + 0.5363325363 * green + 0.0514459929 * blue,
        0.2119034982 * red + 0.6806995451 * green + 0.1073969566 * blue,
        0.0883024619 * red + 0.2817188376 * green + 0.6299787005 * blue)]
    lightness = 0.2104542553 * cone[0] + 0.7936177850 * cone[1] - 0.0040720468 * cone[2]
    a = 1.9779984951 * cone[0] - 2.4285922050 * cone[1] + 0.4505937099 * cone[2]
    b = 0.0259040371 * cone[0] + 0.7827717662 * cone[1] - 0.8086757660 * cone[2]
    return lightness * 100, math.hypot(a, b), math.degrees(math.atan2(b, a)) % 360


# How far the oklch() form's numbers may lie from OKLab's own, which CSS's matrices miss in the
# last places: a unit of the last decimal it writes.
OKLCH_SLACK = (0.01, 0.00001, 0.01)


def oklch_written_for(rgb, text):
    match = re.fullmatch(r"oklch\(([0-9.]+)% ([0-9.]+) ([0-9.]+)\)", text)
    return match is not None and all(
        abs(float(written) - worked) <= slack + 1e-9
        for written, worked, slack in zip(match.groups(), oklch(rgb), OKLCH_SLACK))


# What each form of the copy menu writes, worked out here on its own.
FORMS = {
    "decimal": lambda rgb: str(decimal(rgb)),
    "hex": lambda rgb: "#%02X%02X%02X" % rgb,
    "hex-bare": lambda rgb: "%02X%02X%02X" % rgb,
    "rgb": lambda rgb: "rgb(%d, %d, %d)" % rgb,
    "hsl": lambda rgb: "hsl(%d, %d%%, %d%%)" % whole_hsl(rgb),
    "vb": lambda rgb: "&H" + windows_hex(rgb) + "&",
    "delphi": lambda rgb: "$" + windows_hex(rgb),
    "c": lambda rgb: "0x" + windows_hex(rgb),
    "winapi": lambda rgb: "RGB(%d, %d, %d)" % rgb,
    "floats": fractions,
    "vec3": lambda rgb: "vec3(%s)" % fractions(rgb),
    "name": lambda rgb: NAMED.get(rgb),
}
# The forms whose numbers are checked to their last decimal's unit instead of text for text.
NEAR_FORMS = {"oklch": oklch_written_for}


def pixel(session, x, y):
    """The device pixel's colour, grabbed with its right neighbour: the grabber takes a picture of
    one colour alone for one not drawn yet, and every pixel of the pattern differs from it."""
    return session.x.grab(0, part=(x, y, 2, 1)).pixel(0, 0)


def wait_until_aiming(session, pick, before):
    """Waits for the loupe beside the pointer, which shows once the pick holds the pointer and
    the keyboard; the pick's own one-pixel window beyond the screen's corner is passed over."""
    def loupe():
        pick.check_running("the journey waited for its loupe")
        return next((window for window in session.x.top_level_windows()
                     if window.id not in before and window.width > 1
                     and session.x.attributes(window.id).get("Map State") == "IsViewable"), None)

    return wait_for("the loupe of the pick", loupe, accept=lambda window: window is not None)


def check_all_let_go(session, before):
    """No window of the pick is left, and the pointer and the keyboard are free again: xdotool
    can move the first, and a key press reaches the root window's focus without a grab."""
    wait_for("the pick's windows gone",
             lambda: [w for w in session.x.top_level_windows() if w.id not in before
                      and session.x.attributes(w.id).get("Map State") == "IsViewable"],
             accept=lambda windows: not windows)


def pick_at(session, at, *arguments):
    """A pick with the arguments, aimed at a device pixel and clicked there."""
    before = {window.id for window in session.x.top_level_windows()}
    session.x.move_pointer(*at)
    pick = Pick(session, *arguments)
    wait_until_aiming(session, pick, before)
    session.x.click(*at)
    return pick, before


def every_form(session, at):
    rgb = pixel(session, *at)
    for form in pickrun.program_forms(session):
        if form not in FORMS and form not in NEAR_FORMS:
            raise JourneyFailure(f"the program has the form {form!r}, which this journey does "
                                 "not know what to expect of")
        pick, before = pick_at(session, at, f"--format={form}")
        if form in NEAR_FORMS:
            status, output, said = pick.finish()
            check(status == PICKED and output.endswith("\n")
                  and NEAR_FORMS[form](rgb, output[:-1]),
                  f"the pick as {form} of {rgb} ended with status {status} and wrote {output!r}, "
                  f"not {oklch(rgb)}:\n{said}")
            check_all_let_go(session, before)
            continue
        expected = FORMS[form](rgb)
        if expected is None:
            check_outcome(pick, NOTHING_PICKED, "")
        else:
            check_outcome(pick, PICKED, expected + "\n")
        check_all_let_go(session, before)


def pick(session):
    session.x.run(session.args.pattern)
    named = NAMED_PIXEL
    check(pixel(session, *named) in NAMED,
          f"the pattern's pixel at {named} is {pixel(session, *named)}, not a named colour")
    unnamed = (named[0] + 1, named[1])
    check(pixel(session, *unnamed) not in NAMED, f"the pixel at {unnamed} has a name")

    # A click, in every form, on a colour with a name and on one without.
    every_form(session, named)
    every_form(session, unnamed)

    # Lower case in the forms that write hex digits, and a template of every field.
    rgb = pixel(session, *named)
    pick_, _ = pick_at(session, named, "--format=vb", "--lowercase")
    check_outcome(pick_, PICKED, FORMS["vb"](rgb).lower().replace("&h", "&H") + "\n")
    template = "{r},{g},{b} {rf}/{gf}/{bf} #{hex} {decimal} {h} {s} {l} {name} {{}}"
    pick_, _ = pick_at(session, named, "--format=" + template, "--lowercase")
    hue, saturation, lightness = whole_hsl(rgb)
    levels = fractions(rgb).replace(", ", "/")
    check_outcome(pick_, PICKED,
                  f"{rgb[0]},{rgb[1]},{rgb[2]} {levels} #{'%02x%02x%02x' % rgb} "
                  f"{decimal(rgb)} {hue} {saturation} {lightness} {NAMED[rgb]} {{}}\n")

    # The keys: two device pixels right, one down, ten right with Shift, and Return.
    before = {window.id for window in session.x.top_level_windows()}
    session.x.move_pointer(*KEYS_START)
    pick_ = Pick(session, "--format=rgb")
    wait_until_aiming(session, pick_, before)
    session.x.keys("Right", "Right", "Down", "shift+Right")
    there = (KEYS_START[0] + 12, KEYS_START[1] + 1)
    wait_for(f"the pointer at {there}", session.x.pointer, accept=lambda at: at == there)
    session.x.keys("Return")
    check_outcome(pick_, PICKED, FORMS["rgb"](pixel(session, *there)) + "\n")
    check_all_let_go(session, before)

    # Giving up: Escape after a move, and a right-click.
    for gesture in ("Escape", "a right-click"):
        session.x.move_pointer(*KEYS_START)
        pick_ = Pick(session)
        wait_until_aiming(session, pick_, before)
        if gesture == "Escape":
            session.x.keys("Left", "Escape")
        else:
            session.x.click(*KEYS_START, button=3)
        check_outcome(pick_, NOTHING_PICKED, "")
        check_all_let_go(session, before)
        # The pointer is free: a move goes where it is sent.
        session.x.move_pointer(*named)
        check(session.x.pointer() == named, f"the pointer is held after {gesture}")

    # --copy: the colour is on the clipboard when the command has returned, and stays there
    # until another program takes the clipboard; then its keeper ends.
    pick_, before = pick_at(session, named, "--copy")
    code = FORMS["hex"](rgb)
    check_outcome(pick_, PICKED, code + "\n")
    check(session.x.clipboard_text() == code,
          f"the clipboard holds {session.x.clipboard_text()!r}, not {code!r}, once the pick "
          "has returned")
    check(clipboard_keepers(session), "no process keeps the colour on the clipboard")
    session.x.take_clipboard("elsewhere")
    wait_for("the clipboard's keeper gone once another program took the clipboard",
             lambda: clipboard_keepers(session), accept=lambda left: not left)
    check(session.x.clipboard_text() == "elsewhere",
          f"the clipboard holds {session.x.clipboard_text()!r} after another program took it")

    held_keyboard(session)


def held_keyboard(session):
    """A pick started while another program holds the keyboard, as a desktop's shortcut holds it
    while the keys that started the pick are down, waits for it: once it is let go the keys
    aim, and Escape gives up. Where it is never let go, the pick says so and ends."""
    holder = subprocess.Popen([session.args.hold_keyboard], env=session.program_environment(),
                              stdin=subprocess.PIPE, stdout=subprocess.PIPE)
    session.on_teardown(lambda: stop(holder))
    check(holder.stdout.readline() == b"held\n", "the keyboard could not be held")
    before = {window.id for window in session.x.top_level_windows()}
    session.x.move_pointer(*KEYS_START)
    pick_ = Pick(session)
    wait_for("the pick's own window, shown to take the keyboard with",
             lambda: [w for w in session.x.top_level_windows() if w.id not in before
                      and session.x.attributes(w.id).get("Map State") == "IsViewable"])
    holder.stdin.close()
    holder.wait()
    wait_until_aiming(session, pick_, before)
    session.x.keys("Escape")
    check_outcome(pick_, NOTHING_PICKED, "")

    holder = subprocess.Popen([session.args.hold_keyboard], env=session.program_environment(),
                              stdin=subprocess.PIPE, stdout=subprocess.PIPE)
    session.on_teardown(lambda: stop(holder))
    check(holder.stdout.readline() == b"held\n", "the keyboard could not be held")
    check_outcome(Pick(session), NO_PICK, "", said="the keyboard is held by another program")
    holder.stdin.close()
    holder.wait()


def add_arguments(parser):
    parser.add_argument("--pattern", required=True,
                        help="the program that lays a pattern on the root window")
    parser.add_argument("--hold-keyboard", required=True,
                        help="the program that holds the keyboard until its input ends")


if __name__ == "__main__":
    journey.run(pick, add_arguments)
