/*
 * Runs a program once and turns what the X server shows of it into times counted from the spawn.
 * The run goes through two phases: waiting for the window to be mapped, then reading its pixels
 * over and over until their digest stops changing. Only changes are recorded, and the figures are
 * worked out from them after the child has ended. On an early return the destructor of the child
 * ends the program.
 */
#include "StartupRun.h"

#include "ChildProgram.h"
#include "WindowWatch.h"

#include <cstdio>
#include <thread>
#include <vector>

namespace {

using Clock = WindowWatch::Clock;
using Seconds = std::chrono::duration<double>;

// A program that has not mapped its window by then is taken as broken.
constexpr auto kMapPatience = std::chrono::seconds(10);
// The picture counts as settled once it has not changed for this long.
constexpr auto kQuiet = std::chrono::milliseconds(500);
constexpr auto kSettlePatience = std::chrono::seconds(10);
// A pause between two reads of the pixels, so that the reads leave the X server free for most
// of the time to serve the program being watched.
constexpr auto kPollPause = std::chrono::microseconds(500);

struct Picture {
    Clock::time_point seen;
    std::size_t digest;
};

} // namespace

std::optional<StartupRun> measureStartup(WindowWatch& watch, const std::string& program,
                                         const std::vector<std::string>& arguments, bool verbose) {
    // The watch is shared by successive runs and keeps the first grab it notes, so an earlier
    // run's times must be cleared before this spawn.
    watch.forgetGrabs();
    const Clock::time_point spawned = Clock::now();
    ChildProgram child(program, arguments);
    if (!child.started())
        return std::nullopt;

    const xcb_window_t window = watch.waitForMappedWindow(child.pid(), spawned + kMapPatience,
                                                          [&child] { return child.isRunning(); });
    const Clock::time_point mapped = Clock::now();
    if (window == 0)
        return std::nullopt;
    const std::optional<WindowWatch::Size> size = watch.sizeOf(window);
    if (!size)
        return std::nullopt;

    std::vector<Picture> pictures;
    int polls = 0;
    Clock::time_point lastPoll = mapped;
    for (;;) {
        const std::optional<std::size_t> digest = watch.contentDigest(window, *size);
        lastPoll = Clock::now();
        ++polls;
        if (!digest)
            return std::nullopt;
        // An entry is added only when the digest differs from the last one, so its time is that of
        // the first read that showed the change.
        if (pictures.empty() || pictures.back().digest != *digest)
            pictures.push_back({lastPoll, *digest});
        if (lastPoll - pictures.back().seen >= kQuiet)
            break;
        // This limit counts from the map, not from the last change, so a picture that keeps
        // changing, such as an animation, ends the run without a result.
        if (lastPoll - mapped > kSettlePatience)
            return std::nullopt;
        std::this_thread::sleep_for(kPollPause);
    }

    StartupRun run;
    // Read before stop(), which gives up the process id that the lookup under /proc needs.
    run.peakMiB = static_cast<double>(child.peakResidentKiB()) / 1024;
    child.stop();

    const std::size_t settled = pictures.back().digest;
    // The earliest entry equal to the last one counts: with A at 80 ms, B at 95 ms and A again at
    // 120 ms, the painted time is 80 ms.
    for (const Picture& picture : pictures) {
        if (picture.digest == settled) {
            run.paintedSeconds = Seconds(picture.seen - spawned).count();
            break;
        }
    }
    run.mappedSeconds = Seconds(mapped - spawned).count();
    if (const std::optional<Clock::time_point> grabbed = watch.bothGrabbedAt())
        run.grabbedSeconds = Seconds(*grabbed - spawned).count();
    // The mean covers the read as well as the pause: 1000 polls over 600 ms give 0.6 ms.
    run.pollSeconds = Seconds(lastPoll - mapped).count() / polls;
    run.pictures = static_cast<int>(pictures.size());
    if (verbose) {
        std::fprintf(stderr, "%s: grabbed %.1f ms, mapped %.1f ms, pictures at", program.c_str(),
                     run.grabbedSeconds.value_or(0) * 1e3, run.mappedSeconds * 1e3);
        for (const Picture& picture : pictures)
            std::fprintf(stderr, " %.1f", Seconds(picture.seen - spawned).count() * 1e3);
        std::fprintf(stderr, " ms; settled at %.1f ms; peak %.1f MiB\n", run.paintedSeconds * 1e3,
                     run.peakMiB);
    }
    return run;
}
