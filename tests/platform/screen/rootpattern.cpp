// Lays a pattern on the root window of an X server in which every device pixel has a colour of
// its own, for the journeys that pick from the screen, and ends; the root keeps the pattern.
// Usage: tonarik_rootpattern [display], DISPLAY's where none is given
#include "RootPattern.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc > 2) {
        std::fprintf(stderr, "usage: %s [display]\n", argv[0]);
        return 2;
    }
    RootPattern pattern;
    if (!pattern.lay(argc == 2 ? argv[1] : "", RootPattern::uniqueAt)) {
        std::fprintf(stderr, "%s: %s\n", argv[0], pattern.error().c_str());
        return 1;
    }
    return 0;
}
