#pragma once

#include "Rounds.h"

#include <cstdio>
#include <string>
#include <utility>

// One line of the benchmark table: a figure, the reference measured beside it in the same run,
// their ratio, and the goal where there is one. Rows go to standard output as tab-separated
// fields; scripts/bench.sh lines the columns up.
namespace bench {

enum class Verdict { NoGoal, Met, Missed };

struct ResultRow {
    std::string figure;
    std::string measured;
    std::string reference;
    std::string referenceMeasured;
    double ratio = 0;
    std::string goal;
    Verdict verdict = Verdict::NoGoal;
};

inline Verdict verdictOf(bool met) {
    return met ? Verdict::Met : Verdict::Missed;
}

// A value with a fixed number of decimals and its unit: "182.3 ms".
inline std::string withUnit(double value, int decimals, const char* unit) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f %s", decimals, value, unit);
    return text;
}

inline constexpr double kMicrosecondsPerSecond = 1e6;

// The row of a step timed against its reference, both in microseconds with the decimals given;
// a goal of 0 is none.
inline ResultRow microsecondRow(std::string figure, std::string reference, const Comparison& times,
                                int decimals, double goalUs = 0) {
    const double us = times.subject * kMicrosecondsPerSecond;
    const bool hasGoal = goalUs > 0;
    return {std::move(figure),
            withUnit(us, decimals, "us"),
            std::move(reference),
            withUnit(times.reference * kMicrosecondsPerSecond, decimals, "us"),
            times.ratio(),
            hasGoal ? "<= " + withUnit(goalUs, 0, "us") : std::string(),
            hasGoal ? verdictOf(us <= goalUs) : Verdict::NoGoal};
}

inline void print(const ResultRow& row) {
    const char* verdict = row.verdict == Verdict::Met      ? "met"
                          : row.verdict == Verdict::Missed ? "missed"
                                                           : "-";
    std::printf("%s\t%s\t%s\t%s\t%.2fx\t%s\t%s\n", row.figure.c_str(), row.measured.c_str(),
                row.reference.c_str(), row.referenceMeasured.c_str(), row.ratio,
                row.goal.empty() ? "-" : row.goal.c_str(), verdict);
    std::fflush(stdout);
}

} // namespace bench
