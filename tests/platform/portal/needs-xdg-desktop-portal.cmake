# Stands in for the test against the real portal frontend where it was not found.
message(FATAL_ERROR "tst_portalfrontend needs xdg-desktop-portal (Debian: xdg-desktop-portal); "
    "scripts/install-deps.sh test installs it")
