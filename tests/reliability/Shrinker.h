#pragma once

#include "Actions.h"
#include "StateComparison.h"

#include <functional>
#include <vector>

namespace reliability {

// Replays a sequence of actions on a fresh window and gives the difference it ends in.
using Replay = std::function<Difference(const std::vector<Action>&)>;

struct Shrunk {
    std::vector<Action> actions; // the shortest sequence found that still fails the same way
    Difference difference;       // how it fails
    bool reproduced = false;     // false: no replay failed the same way, within the limits
    int replays = 0;
};

// Looks for a short sequence that fails the same way (the same thing differs) as the failing
// one: first the shortest ending of it, doubling in length, then removing pieces of that
// (delta debugging), each candidate replayed on a fresh window. Replays longer than
// longestReplay are not tried, and the search stops after the time given, keeping the shortest
// sequence found by then.
Shrunk shrink(const std::vector<Action>& failing, const Difference& failure, const Replay& replay,
              std::size_t longestReplay, int seconds);

} // namespace reliability
