#pragma once

#include <cstddef>
#include <vector>

namespace bench {

// Takes the items in turn, one a call, and keeps a sum of what it found so that the compiler
// cannot drop the work.
template <typename Item, typename Work>
class TurnStep {
public:
    TurnStep(const std::vector<Item>& items, Work work)
        : m_items(items)
        , m_work(work) {}

    void operator()() {
        m_sum += m_work(m_items[m_next]);
        m_next = m_next + 1 == m_items.size() ? 0 : m_next + 1;
    }

    long long sum() const { return m_sum; }

private:
    const std::vector<Item>& m_items;
    Work m_work;
    std::size_t m_next = 0;
    long long m_sum = 0;
};

} // namespace bench
