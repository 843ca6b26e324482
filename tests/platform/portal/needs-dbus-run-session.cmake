# Stands in for the portal tests where dbus-run-session is missing.
message(FATAL_ERROR "the portal tests need dbus-run-session (Debian: dbus); "
    "scripts/install-deps.sh test installs it")
