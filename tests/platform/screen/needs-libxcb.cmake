# Stands in for the screen reader's X server test where libxcb was not found at configure time.
message(FATAL_ERROR "tst_screenpixel needs libxcb (Debian: libxcb1-dev); "
    "scripts/install-deps.sh test installs it")
