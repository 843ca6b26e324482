# Stands in for every journey where CMake found no Python 3: the journeys fail, saying why.
message(FATAL_ERROR "The end-to-end journeys need python3 (the Debian package python3).")
