#include "LookupQueries.h"

#include <algorithm>
#include <random>

std::vector<color::ColorValue> lookupQueries() {
    constexpr int kCopies = 16;
    constexpr std::mt19937::result_type kSeed = 20240;
    std::vector<color::ColorValue> queries;
    for (int copy = 0; copy < kCopies; ++copy) {
        for (const color::NamedColor& named : color::ColorNameTable) {
            queries.push_back(named.value);
            // One above a named value is never named itself except where two names are
            // neighbours; either way it is a question the lookup must answer.
            queries.push_back(named.value + 1);
        }
    }
    std::mt19937 generator(kSeed);
    std::shuffle(queries.begin(), queries.end(), generator);
    return queries;
}
