#pragma once

#include <cstddef>
#include <cstdint>

namespace reliability {

// A small generator that gives the same numbers for the same seed on every platform and
// standard library (splitmix64), so that a seed names one sequence of actions everywhere.
class SeededRandom {
public:
    explicit SeededRandom(std::uint64_t seed)
        : m_state(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // 0 to count - 1.
    int below(int count) { return int(next() % std::uint64_t(count)); }

    // low to high, both included.
    int between(int low, int high) { return low + below(high - low + 1); }

    bool oneIn(int count) { return below(count) == 0; }

    template <typename T, std::size_t N>
    const T& pick(const T (&choices)[N]) {
        return choices[below(int(N))];
    }

private:
    std::uint64_t m_state;
};

} // namespace reliability
