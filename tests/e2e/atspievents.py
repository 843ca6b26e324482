"""Listens on the AT-SPI bus, as a screen reader listens, for the events of one application and
prints each as a line of JSON on standard output, until it is ended.

Run as a script, by a Python that can import pyatspi (Debian's python3-pyatspi is built for
the system's own python3), with DBUS_SESSION_BUS_ADDRESS naming the session whose AT-SPI bus
to listen on:

    atspievents.py <application name> <event type>...

Event types are AT-SPI's ("focus:", "object:text-changed:insert", ...). Once the listeners are
registered it prints {"ready": true}; then, for each event of the application, {"type", "role",
"name", "description", "detail1", "text"}: the source's role, name and description as they are
when the event is handled, and the text that the event carries, or null. A program started
after the first line finds the listeners registered, and sends them every event.
"""

import json
import sys

EXIT_NO_PYATSPI = 3


def main():
    application_name, *event_types = sys.argv[1:]
    try:
        import pyatspi
    except ImportError as error:
        print(f"pyatspi: {error}", file=sys.stderr)
        sys.exit(EXIT_NO_PYATSPI)

    def told(event):
        source = event.source
        try:
            if source is None or source.getApplication().name != application_name:
                return
            data = event.any_data
            print(json.dumps({"type": event.type, "role": source.getRoleName(),
                              "name": source.name or "", "description": source.description or "",
                              "detail1": event.detail1,
                              "text": data if isinstance(data, str) else None}), flush=True)
        except Exception as error:  # an object gone while its event was on its way
            print(json.dumps({"type": event.type, "gone": str(error)}), flush=True)

    pyatspi.Registry.registerEventListener(told, *event_types)
    print(json.dumps({"ready": True}), flush=True)
    pyatspi.Registry.start()


if __name__ == "__main__":
    main()
