#pragma once

#include "Statistics.h"

#include <chrono>
#include <vector>

// Timing a step against its reference. The two run in alternating rounds, so that a machine
// that speeds up or slows down during the run moves both figures alike; each figure is the
// median over the rounds of the mean time per step.
namespace bench {

struct RoundPlan {
    int rounds = 10;
    int stepsPerRound = 1000;

    int totalSteps() const { return rounds * stepsPerRound; }
};

struct Comparison {
    double subject = 0;   // seconds per step
    double reference = 0; // seconds per step

    double ratio() const { return reference > 0 ? subject / reference : 0; }
};

// Mean seconds per call of step() over `steps` calls.
template <typename Step>
double secondsPerStep(int steps, Step& step) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < steps; ++i)
        step();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() / steps;
}

// One round of each goes untimed first, so that caches, lazily built tables and the branch
// predictor are warm. between() runs after every round, outside the timing: it lets work that a
// round has left behind (pending paints, say) be done before the next round starts.
template <typename Subject, typename Reference, typename Between>
Comparison compareInRounds(const RoundPlan& plan, Subject& subject, Reference& reference,
                           Between between) {
    secondsPerStep(plan.stepsPerRound, reference);
    between();
    secondsPerStep(plan.stepsPerRound, subject);
    between();

    std::vector<double> subjectTimes;
    std::vector<double> referenceTimes;
    for (int round = 0; round < plan.rounds; ++round) {
        referenceTimes.push_back(secondsPerStep(plan.stepsPerRound, reference));
        between();
        subjectTimes.push_back(secondsPerStep(plan.stepsPerRound, subject));
        between();
    }
    return {median(subjectTimes), median(referenceTimes)};
}

template <typename Subject, typename Reference>
Comparison compareInRounds(const RoundPlan& plan, Subject& subject, Reference& reference) {
    return compareInRounds(plan, subject, reference, [] {});
}

} // namespace bench
