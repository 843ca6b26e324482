// Times the start-up of the program against a blank window of the same size, from outside
// both: each is spawned on the X server that DISPLAY names, and its window is watched until it
// shows its settled picture. Reports the medians and the peak resident set sizes. A third
// program, the blank window with one line of text, shows what the first text costs any window.
// The program once more as `--pick` starts it, without its window: to the moment it holds the
// keyboard and the pointer, aiming with the crosshair, and to the settled first frame of its
// loupe.
//
// All three start in the session bus setting of the caller, which must name one: a private bus
// (run under dbus-run-session, as on a desktop) or none (DBUS_SESSION_BUS_ADDRESS=disabled:).
// With neither, the D-Bus library of a program would start a bus of its own, which would count
// in its start-up and outlive it.
//
// Usage: tonarik_bench_startup [--quick] [--verbose] <program> <blank window> <text window>
#include "StartupRun.h"
#include "WindowWatch.h"
#include "common/ResultRow.h"
#include "common/Statistics.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr int kRuns = 11;
constexpr int kQuickRuns = 2;
constexpr double kStartupGoalRatio = 1.3;
constexpr double kMemoryGoalMiB = 5;
// Against the window with one text label: what the program costs beyond its first text.
constexpr double kTextStartupGoalRatio = 1.1;
// A pick builds no window: it aims no later than the blank window shows, and its loupe, a
// window with one text label, shows no later than that window does.
constexpr double kPickAimingGoalRatio = 1.0;
constexpr double kPickLoupeGoalRatio = 1.0;
constexpr double kTextMemoryGoalMiB = 1.5;
constexpr double kMillisecondsPerSecond = 1e3;

struct Series {
    std::vector<double> grabbed;
    std::vector<double> mapped;
    std::vector<double> painted;
    std::vector<double> peak;
    std::vector<double> poll;

    void add(const StartupRun& run) {
        if (run.grabbedSeconds)
            grabbed.push_back(*run.grabbedSeconds);
        mapped.push_back(run.mappedSeconds);
        painted.push_back(run.paintedSeconds);
        peak.push_back(run.peakMiB);
        poll.push_back(run.pollSeconds);
    }
};

// The programs, in the order their paths are given, and the program's pick.
enum Subject { Program, Blank, Text, Pick };
constexpr int kPaths = 3;
constexpr int kSubjects = 4;

struct Arguments {
    bool quick = false;
    bool verbose = false;
    std::array<std::string, kPaths> paths;
};

// The program and its arguments for each subject.
std::pair<const std::string&, std::vector<std::string>> commandOf(const Arguments& arguments,
                                                                  int subject) {
    if (subject == Pick)
        return {arguments.paths[Program], {"--pick"}};
    return {arguments.paths[subject], {}};
}

std::optional<Arguments> parse(int argc, char* argv[]) {
    Arguments arguments;
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--quick") == 0)
            arguments.quick = true;
        else if (std::strcmp(argv[i], "--verbose") == 0)
            arguments.verbose = true;
        else
            paths.emplace_back(argv[i]);
    }
    if (paths.size() != kPaths)
        return std::nullopt;
    std::copy(paths.begin(), paths.end(), arguments.paths.begin());
    return arguments;
}

std::string milliseconds(double seconds) {
    return bench::withUnit(seconds * kMillisecondsPerSecond, 1, "ms");
}

// "30.9 MiB (+6.8)": a size and how far it lies above the floor's.
std::string mebibytes(double value, double floor) {
    if (value == floor)
        return bench::withUnit(value, 1, "MiB");
    char text[64];
    std::snprintf(text, sizeof text, "%.1f MiB (%+.1f)", value, value - floor);
    return text;
}

const char* const kBlankName = "blank window, same size";
const char* const kTextName = "window with one text label";

// The setting the programs start in, as the rows name it, or nothing when the caller gave none.
std::optional<std::string> busSetting() {
    const char* const address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address == nullptr || *address == '\0')
        return std::nullopt;
    return std::string_view(address).starts_with("disabled:") ? "no session bus" : "session bus";
}

} // namespace

int main(int argc, char* argv[]) {
    const std::optional<Arguments> arguments = parse(argc, argv);
    if (!arguments) {
        std::fprintf(stderr, "usage: tonarik_bench_startup [--quick] [--verbose] <program> "
                             "<blank window> <text window>\n");
        return 2;
    }
    const std::optional<std::string> setting = busSetting();
    if (!setting) {
        std::fprintf(stderr, "tonarik_bench_startup: run it under dbus-run-session, or with "
                             "DBUS_SESSION_BUS_ADDRESS=disabled: for no bus, so that no program "
                             "starts a bus of its own\n");
        return 2;
    }
    // All three are watched through the X server, whatever platform the caller prefers.
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    WindowWatch watch;
    if (!watch.isConnected()) {
        std::fprintf(stderr,
                     "tonarik_bench_startup: cannot watch the X server (is DISPLAY set?)\n");
        return 1;
    }

    const int runs = arguments->quick ? kQuickRuns : kRuns;
    std::array<Series, kSubjects> series;
    // One start of each first, so that all find their files in the page cache; then the order
    // turns by one from round to round, so that no program always goes first.
    for (int run = -1; run < runs; ++run) {
        for (int k = 0; k < kSubjects; ++k) {
            const int subject = (k + run + 1) % kSubjects;
            const auto [path, words] = commandOf(*arguments, subject);
            const std::optional<StartupRun> measured =
                measureStartup(watch, path, words, arguments->verbose);
            if (!measured) {
                std::fprintf(stderr, "tonarik_bench_startup: %s showed no settled window\n",
                             path.c_str());
                return 1;
            }
            if (subject == Pick && !measured->grabbedSeconds) {
                std::fprintf(stderr,
                             "tonarik_bench_startup: %s --pick showed its loupe without "
                             "holding the keyboard and the pointer\n",
                             path.c_str());
                return 1;
            }
            if (run >= 0)
                series[subject].add(*measured);
        }
    }

    double poll = 0;
    for (const Series& one : series)
        poll += bench::median(one.poll) / series.size();
    const std::string ofRuns = *setting + ", median of " + std::to_string(runs) + " runs";
    const Series& program = series[Program];
    const Series& blank = series[Blank];
    const Series& text = series[Text];
    const Series& pick = series[Pick];

    const double painted = bench::median(program.painted);
    const double blankPainted = bench::median(blank.painted);
    bench::print({"Start-up: spawn to first painted frame (" + ofRuns + ", read every " +
                      milliseconds(poll) + ")",
                  milliseconds(painted), kBlankName, milliseconds(blankPainted),
                  painted / blankPainted, "<= 1.3x blank",
                  bench::verdictOf(painted <= kStartupGoalRatio * blankPainted)});

    const double mapped = bench::median(program.mapped);
    const double blankMapped = bench::median(blank.mapped);
    bench::print({"Start-up: spawn to window mapped (" + ofRuns + ")",
                  milliseconds(mapped),
                  kBlankName,
                  milliseconds(blankMapped),
                  mapped / blankMapped,
                  {},
                  bench::Verdict::NoGoal});

    const double peak = bench::median(program.peak);
    const double blankPeak = bench::median(blank.peak);
    bench::print({"Peak RSS once painted, VmHWM (" + ofRuns + ")", mebibytes(peak, blankPeak),
                  kBlankName, mebibytes(blankPeak, blankPeak), peak / blankPeak, "<= blank + 5 MiB",
                  bench::verdictOf(peak - blankPeak <= kMemoryGoalMiB)});

    const double textPainted = bench::median(text.painted);
    bench::print({"Start-up of the blank window with one text label (" + ofRuns + ")",
                  milliseconds(textPainted),
                  kBlankName,
                  milliseconds(blankPainted),
                  textPainted / blankPainted,
                  {},
                  bench::Verdict::NoGoal});

    const double textPeak = bench::median(text.peak);
    bench::print({"Peak RSS of the blank window with one text label (" + ofRuns + ")",
                  mebibytes(textPeak, blankPeak),
                  kBlankName,
                  mebibytes(blankPeak, blankPeak),
                  textPeak / blankPeak,
                  {},
                  bench::Verdict::NoGoal});

    // Any window that shows text pays for its first text; against that floor, what the program
    // itself costs.
    bench::print({"Start-up against the window with one text label (" + ofRuns + ")",
                  milliseconds(painted), kTextName, milliseconds(textPainted),
                  painted / textPainted, "<= 1.1x text label",
                  bench::verdictOf(painted <= kTextStartupGoalRatio * textPainted)});
    bench::print({"Peak RSS against the window with one text label (" + ofRuns + ")",
                  mebibytes(peak, textPeak), kTextName, mebibytes(textPeak, textPeak),
                  peak / textPeak, "<= text label + 1.5 MiB",
                  bench::verdictOf(peak - textPeak <= kTextMemoryGoalMiB)});

    // A pick from the command line: the crosshair against the blank window's first frame, and
    // the loupe's first frame against the one-label window's.
    const double aiming = bench::median(pick.grabbed);
    bench::print({"Pick: spawn to the crosshair, keyboard and pointer held (" + ofRuns + ")",
                  milliseconds(aiming), kBlankName, milliseconds(blankPainted),
                  aiming / blankPainted, "<= 1.0x blank",
                  bench::verdictOf(aiming <= kPickAimingGoalRatio * blankPainted)});
    const double loupe = bench::median(pick.painted);
    bench::print({"Pick: spawn to the loupe's first painted frame (" + ofRuns + ")",
                  milliseconds(loupe), kTextName, milliseconds(textPainted), loupe / textPainted,
                  "<= 1.0x text label",
                  bench::verdictOf(loupe <= kPickLoupeGoalRatio * textPainted)});
    return 0;
}
