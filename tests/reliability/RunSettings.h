#pragma once

#include <cstdint>

namespace reliability {

// How long a random run is and which sequence it makes, from the environment:
//   TONARIK_RANDOM_SEED     the seed to replay (decimal); a fresh one when unset
//   TONARIK_RANDOM_ACTIONS  the number of actions of an ordinary run
//   TONARIK_SOAK_ACTIONS    a soak run of this many actions, which also watches the memory
struct RunSettings {
    std::uint64_t seed = 0;
    bool seedGiven = false;
    long long actions = 0;
    bool soak = false;

    static RunSettings fromEnvironment();
};

} // namespace reliability
