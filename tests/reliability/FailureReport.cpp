/*
 * Rebuilds the failed run from its seed, has it shrunk by replays on a fresh window, and writes
 * the outcome as one text. The disagreement first seen comes first, then either the shortened
 * sequence or a note that no replay failed the same way. The seed to run again with closes the
 * report in both cases.
 */
#include "FailureReport.h"

#include "ActionGenerator.h"
#include "Session.h"
#include "Shrinker.h"

namespace reliability {

namespace {

// Limits of the search for a short failing sequence.
constexpr std::size_t kLongestReplay = 50000;
constexpr int kShrinkSeconds = 180;

QString numbered(const std::vector<Action>& actions) {
    QString text;
    // The number goes in before the description, so a percent sign in the description is not read
    // as a place marker.
    for (std::size_t i = 0; i < actions.size(); ++i)
        text += QStringLiteral("    %1. %2\n").arg(i + 1).arg(describe(actions[i]));
    return text;
}

// The actions of a run up to and including the one numbered last, counted from 0.
std::vector<Action> actionsOfRun(std::uint64_t seed, QPoint startPlace, QRect screen,
                                 long long last) {
    ActionGenerator generator(seed, startPlace, screen);
    std::vector<Action> actions;
    // An index counted from 0 needs one more place: last = 4 makes five actions.
    actions.reserve(std::size_t(last + 1));
    for (long long i = 0; i <= last; ++i)
        actions.push_back(generator.next());
    return actions;
}

} // namespace

QString failureReport(std::uint64_t seed, long long failedAction, const Difference& difference,
                      QPoint startPlace, QRect screen) {
    const std::vector<Action> run = actionsOfRun(seed, startPlace, screen, failedAction);
    // The run ends with the failed action, so run.back() is the one to describe. The three texts
    // are filled in by one call, which keeps markers inside one from being replaced by the next.
    QString report =
        QStringLiteral("The window and the reference model disagree after action %1 of the run "
                       "with seed %2:\n    %3\n    then %4 %5\n")
            .arg(failedAction + 1)
            .arg(seed)
            .arg(describe(run.back()), difference.what, difference.detail);
    const Shrunk shrunk =
        shrink(run, difference, replayOnFreshWindow, kLongestReplay, kShrinkSeconds);
    if (shrunk.reproduced)
        report +=
            QStringLiteral("Shortest failing sequence found on a fresh window (%1 actions, "
                           "%2 replays):\n%3    then %4 %5\n")
                .arg(shrunk.actions.size())
                .arg(shrunk.replays)
                .arg(numbered(shrunk.actions), shrunk.difference.what, shrunk.difference.detail);
    else
        report += QStringLiteral("No replay of at most %1 actions on a fresh window failed the "
                                 "same way (%2 replays).\n")
                      .arg(kLongestReplay)
                      .arg(shrunk.replays);
    return report + QStringLiteral("Replay the run with TONARIK_RANDOM_SEED=%1.").arg(seed);
}

} // namespace reliability
