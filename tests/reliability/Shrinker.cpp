/*
 * Cuts a failing list of actions down to a short one by replaying candidates and keeping those
 * that fail in the same thing. shrink() proposes the candidates, and Search replays them, counts
 * them and remembers the shortest that failed. The clock starts with Search and is asked only
 * between replays, so a replay under way runs to its end even past the limit.
 */
#include "Shrinker.h"

#include <QElapsedTimer>

#include <algorithm>

namespace reliability {

namespace {

class Search {
public:
    Search(const Difference& failure, const Replay& replay, int seconds)
        : m_failure(failure)
        , m_replay(replay)
        , m_milliseconds(qint64(seconds) * 1000) {
        m_clock.start();
    }

    bool timeLeft() const { return !m_clock.hasExpired(m_milliseconds); }

    // Whether the candidate fails the same way; the shortest such candidate is kept.
    bool failsTheSameWay(const std::vector<Action>& candidate) {
        ++m_found.replays;
        const Difference difference = m_replay(candidate);
        // Only the thing that differs has to match; the detail may change, since a shorter run can
        // leave other values behind.
        if (difference.what != m_failure.what)
            return false;
        if (!m_found.reproduced || candidate.size() < m_found.actions.size()) {
            m_found.actions = candidate;
            m_found.difference = difference;
            m_found.reproduced = true;
        }
        return true;
    }

    Shrunk result() const { return m_found; }

private:
    Difference m_failure;
    const Replay& m_replay;
    qint64 m_milliseconds;
    QElapsedTimer m_clock;
    Shrunk m_found;
};

std::vector<Action> without(const std::vector<Action>& actions, std::size_t from,
                            std::size_t count) {
    std::vector<Action> rest(actions.begin(), actions.begin() + std::ptrdiff_t(from));
    rest.insert(rest.end(),
                actions.begin() + std::ptrdiff_t(std::min(from + count, actions.size())),
                actions.end());
    return rest;
}

} // namespace

Shrunk shrink(const std::vector<Action>& failing, const Difference& failure, const Replay& replay,
              std::size_t longestReplay, int seconds) {
    Search search(failure, replay, seconds);

    // The shortest ending that fails on a fresh window.
    std::vector<Action> actions;
    // Ten actions are tried as endings of 1, 2, 4, 8 and then 10.
    for (std::size_t length = 1; search.timeLeft(); length *= 2) {
        length = std::min(length, failing.size());
        if (length > longestReplay)
            break;
        const std::vector<Action> ending(failing.end() - std::ptrdiff_t(length), failing.end());
        if (search.failsTheSameWay(ending)) {
            actions = ending;
            break;
        }
        // Without this exit the length would stay at the full size and the same replay would
        // repeat until the time ran out.
        if (length == failing.size())
            break;
    }
    if (actions.empty())
        return search.result();

    // Then pieces of it removed, smaller and smaller.
    std::size_t pieces = 2;
    while (actions.size() > 1 && search.timeLeft()) {
        // Rounded up so that the pieces cover the whole list: 10 actions in 4 pieces give 3, cut
        // at 0, 3, 6 and 9, the last holding one action.
        const std::size_t piece = (actions.size() + pieces - 1) / pieces;
        bool removed = false;
        for (std::size_t from = 0; from < actions.size() && search.timeLeft(); from += piece) {
            const std::vector<Action> candidate = without(actions, from, piece);
            if (search.failsTheSameWay(candidate)) {
                actions = candidate;
                pieces = std::max<std::size_t>(pieces - 1, 2);
                removed = true;
                break;
            }
        }
        if (removed)
            continue;
        // The pieces are single actions by now, so there is no finer cut to try.
        if (pieces >= actions.size())
            break;
        pieces = std::min(pieces * 2, actions.size());
    }
    return search.result();
}

} // namespace reliability
