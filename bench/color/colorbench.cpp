// Times the colour core's costliest questions per call, each against a reference in the same
// run: the paste's reading of a text, on a mix of every form it reads, against std::sscanf
// reading rgb(r, g, b); the paste of a colour far outside sRGB, which gamut mapping brings in,
// against the paste of an OkLCh colour inside it; and the nearest named colour by CIEDE2000, 138
// differences a call, against the straight CIELAB distance to the same 138.
// Usage: tonarik_bench_color [--quick]
#include "NearestReference.h"
#include "PasteMix.h"
#include "SpaceForms.h"
#include "color/ColorFromText.h"
#include "color/NearestNamedColor.h"
#include "common/ResultRow.h"
#include "common/Rounds.h"
#include "common/TurnStep.h"

#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

// The goals are microseconds per call. A missed goal is only reported in its row; the exit code
// stays 0.
constexpr double kPasteGoalUs = 2;
constexpr double kGamutMappingGoalUs = 20;
constexpr double kNearestGoalUs = 20;

// Colours spread over the whole range, with a fixed seed.
std::vector<color::ColorValue> nearestQueries() {
    // The distribution includes both bounds, so black and white can be drawn too.
    constexpr std::mt19937::result_type kSeed = 20251;
    constexpr int kCount = 1000;
    std::mt19937 generator(kSeed);
    std::uniform_int_distribution<color::ColorValue> anyColor(color::kBlack, color::kWhite);
    std::vector<color::ColorValue> queries;
    queries.reserve(kCount);
    for (int i = 0; i < kCount; ++i)
        queries.push_back(anyColor(generator));
    return queries;
}

bench::ResultRow row(const std::string& figure, const std::string& reference,
                     const bench::Comparison& times, double goalUs) {
    return bench::microsecondRow(figure, reference, times, 2, goalUs);
}

// Returns the exit code for main to pass on. The text is printed before the call returns, so
// c_str() of a temporary string will do.
int fail(const char* what) {
    std::fprintf(stderr, "tonarik_bench_color: %s\n", what);
    return 1;
}

} // namespace

int main(int argc, char* argv[]) {
    // Only the first argument is looked at; with anything else there the full plans run.
    const bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
    const bench::RoundPlan pastePlan =
        quick ? bench::RoundPlan{3, 2'000} : bench::RoundPlan{15, 100'000};
    const bench::RoundPlan gamutPlan =
        quick ? bench::RoundPlan{3, 200} : bench::RoundPlan{15, 10'000};
    const bench::RoundPlan nearestPlan =
        quick ? bench::RoundPlan{3, 20} : bench::RoundPlan{11, 1'000};

    // Every text is read once before any timing, since a text that is turned away would time a
    // refusal rather than the reading of a colour.
    const std::vector<std::string> mix = pasteMix();
    const std::vector<std::string> rgbTexts = rgbFunctionsOf(mix);
    for (const std::string& text : mix)
        if (color::colorFromText(text).outcome != color::PasteOutcome::Color)
            return fail(("a text of the mix holds no colour: " + text).c_str());
    if (rgbTexts.empty())
        return fail("the mix holds no rgb() text");

    bench::TurnStep paste(mix,
                          [](const std::string& text) { return color::colorFromText(text).value; });
    // Packs the levels with red lowest, so rgb(255, 128, 0) gives 255 + 256 * 128 = 33023. A text
    // without three numbers gives -1, which cannot be mistaken for a colour.
    bench::TurnStep scan(rgbTexts, [](const std::string& text) {
        int red = 0;
        int green = 0;
        int blue = 0;
        return std::sscanf(text.c_str(), "rgb(%d, %d, %d)", &red, &green, &blue) == 3
                   ? red + 256 * green + 65536 * blue
                   : -1;
    });
    const bench::Comparison pasteTimes = bench::compareInRounds(pastePlan, paste, scan);
    // Testing the sums puts the results of the timed calls to use, and catches a run in which
    // nothing was read: failed scans of -1 cannot add up to more than zero.
    if (paste.sum() <= 0 || scan.sum() <= 0)
        return fail("the paste or its reference read no colour");

    // Both lists are checked before they are timed. A text on the wrong side of the sRGB boundary
    // would blur the very difference that this comparison is to show.
    const std::vector<std::string> outside = outOfGamutTexts();
    const std::vector<std::string> inside = inGamutOklchTexts();
    for (const std::string& text : outside)
        if (!color::colorFromText(text).outOfGamut)
            return fail(("a text taken as outside sRGB lies inside it: " + text).c_str());
    // The whole result is compared with one given only an outcome and a value, so a text also
    // fails when another field, such as outOfGamut, differs from its default.
    for (const std::string& text : inside)
        if (color::colorFromText(text) !=
            color::PastedColor{color::PasteOutcome::Color, color::colorFromText(text).value})
            return fail(("a text taken as inside sRGB lies outside it: " + text).c_str());
    // Both sides share this function, so the two times differ by their texts alone.
    auto valueOf = [](const std::string& text) {
        return color::colorFromText(text).value;
    };
    bench::TurnStep mapped(outside, valueOf);
    bench::TurnStep unmapped(inside, valueOf);
    const bench::Comparison gamutTimes = bench::compareInRounds(gamutPlan, mapped, unmapped);
    if (mapped.sum() <= 0 || unmapped.sum() <= 0)
        return fail("the gamut mapping or its reference read no colour");

    const std::vector<color::ColorValue> queries = nearestQueries();
    // Built before the rounds, so that converting the named colours to CIELAB does not count
    // towards the reference's time.
    const NearestByCie76 cie76;
    bench::TurnStep nearest(queries, [](color::ColorValue value) {
        return static_cast<long long>(color::nearestNamedColor(value).named->value);
    });
    // Takes the same queries as the CIEDE2000 search. The table is captured by reference and has
    // to outlive this step.
    bench::TurnStep straight(queries, [&cie76](color::ColorValue value) {
        return static_cast<long long>(cie76.nearest(value).value);
    });
    const bench::Comparison nearestTimes = bench::compareInRounds(nearestPlan, nearest, straight);
    if (nearest.sum() <= 0 || straight.sum() <= 0)
        return fail("the nearest-name searches found nothing");

    // The rows are printed only after all three comparisons have passed their checks, so a failed
    // run writes no partial table.
    bench::print(row("Paste colorFromText, per call, " + std::to_string(mix.size()) +
                         " texts of every form (" + std::to_string(pastePlan.totalSteps()) +
                         " calls)",
                     "std::sscanf of rgb(r, g, b)", pasteTimes, kPasteGoalUs));
    bench::print(row("Paste of a colour outside sRGB, gamut mapped, per call, " +
                         std::to_string(outside.size()) + " texts (" +
                         std::to_string(gamutPlan.totalSteps()) + " calls)",
                     "paste of an oklch() inside sRGB", gamutTimes, kGamutMappingGoalUs));
    // The 138 here and in the reference's label is plain text, unlike the counts worked out from
    // the lists and plans, so it must be changed by hand along with ColorNameTable.
    bench::print(row("Nearest name by CIEDE2000 among 138 colours, per call (" +
                         std::to_string(nearestPlan.totalSteps()) + " calls)",
                     "nearest by CIE76 distance, same 138", nearestTimes, kNearestGoalUs));
    return 0;
}
