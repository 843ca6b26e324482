#pragma once

#include <optional>
#include <string>
#include <vector>

class WindowWatch;

// One start of a program, as seen from outside it.
struct StartupRun {
    double mappedSeconds = 0;  // from the spawn to the map of its first top-level window
    double paintedSeconds = 0; // from the spawn to the first poll that shows the settled picture
    double peakMiB = 0;        // peak resident set size once the picture has settled
    double pollSeconds = 0;    // mean time between two reads of the window's pixels
    int pictures = 0;          // distinct pictures the window showed after its map
    // From the spawn to the moment the program held both the keyboard and the pointer, where it
    // took them before its window was mapped; nothing elsewhere.
    std::optional<double> grabbedSeconds;
};

// Spawns the program with the arguments, waits for its window to be mapped (its first one larger
// than a pixel), then reads back the window's pixels
// until they have stayed the same for a while, and ends the program. The settled picture is the
// last one seen; the figure is the time of the first read that showed it. Nothing when the
// program does not start, shows no window, or its picture does not settle in time.
std::optional<StartupRun> measureStartup(WindowWatch& watch, const std::string& program,
                                         const std::vector<std::string>& arguments, bool verbose);
