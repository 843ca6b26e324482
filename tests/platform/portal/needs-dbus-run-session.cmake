# Stands in for the portal picker's test where dbus-run-session is missing.
message(FATAL_ERROR "tst_portalcolorpicker needs dbus-run-session (Debian: dbus); "
    "scripts/install-deps.sh test installs it")
