"""A pick from anywhere without the window, `tonarik --pick`, on Wayland, where the program
cannot read the screen: it asks the desktop's portal (the portal tests' stand-in, on a private
session bus) and prints the colour the portal gives, in the form asked for; the portal's cancel
ends it with status 1 and nothing printed; with no portal on the bus it says so and ends with
status 2. With --copy the colour is on the clipboard once the command has returned, with no
window shown for it, and the process that keeps it there ends once another program takes the
clipboard. It shows no window of its own, and says nothing else."""

import journey
from pickrun import NO_PICK, NOTHING_PICKED, PICKED, Pick, check_outcome, clipboard_keepers
from polling import check, wait_for
from portalbus import PortalBus
from waylanddesktop import WaylandDesktop


def wayland_pick(session):
    bus = PortalBus(session, session.args.portal_standin, session.args.bus_config)
    environment = {"DBUS_SESSION_BUS_ADDRESS": bus.address}
    bus.start_portal()

    # 0.5, 0.25 and 1 of the way are 127.5, 63.75 and 255 levels: 128, 64 and 255.
    bus.answer("colour", 0.5, 0.25, 1.0)
    check_outcome(Pick(session, environment=environment), PICKED, "#8040FF\n")
    check_outcome(Pick(session, "--format={r} {g} {b}", environment=environment), PICKED,
                  "128 64 255\n")
    check_outcome(Pick(session, "--format=c", "--lowercase", environment=environment), PICKED,
                  "0x00ff4080\n")
    check(bus.calls() == 3, f"the portal was asked {bus.calls()} times for 3 picks")
    check(not session.x.views(), f"the pick showed windows: {session.x.views()}")

    check_outcome(Pick(session, "--copy", environment=environment), PICKED, "#8040FF\n")
    check(session.x.clipboard_text() == "#8040FF",
          f"the clipboard holds {session.x.clipboard_text()!r} once the pick has returned")
    check(clipboard_keepers(session), "no process keeps the colour on the clipboard")
    check(not session.x.views(), f"the pick's copy showed windows: {session.x.views()}")
    session.x.take_clipboard("elsewhere")
    wait_for("the clipboard's keeper gone once another program took the clipboard",
             lambda: clipboard_keepers(session), accept=lambda left: not left)

    bus.answer("cancel")
    check_outcome(Pick(session, environment=environment), NOTHING_PICKED, "")

    bus.stop_portal()
    check_outcome(Pick(session, environment=environment), NO_PICK, "",
                  said="the desktop portal's colour picker is not available")


def add_arguments(parser):
    parser.add_argument("--portal-standin", required=True, help="the portal tests' stand-in")
    parser.add_argument("--bus-config", required=True,
                        help="the private session bus's configuration, which starts nothing")


if __name__ == "__main__":
    journey.run(wayland_pick, add_arguments, desktop=WaylandDesktop)
