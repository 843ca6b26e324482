// Times the colour name lookup per call against a plain scan of the same table and against a
// hash map built from it, in one run. Usage: tonarik_bench_lookup [--quick]
#include "LookupQueries.h"
#include "LookupReferences.h"
#include "common/ResultRow.h"
#include "common/Rounds.h"

#include <cstring>
#include <string>

namespace {

constexpr double kNanosecondsPerSecond = 1e9;

// Asks one question per call, taking the queries in turn, and keeps a sum of what it found so
// that the compiler cannot drop the lookups.
template <typename Lookup>
class QueryStep {
public:
    QueryStep(const std::vector<color::ColorValue>& queries, Lookup lookup)
        : m_queries(queries)
        , m_lookup(lookup) {}

    void operator()() {
        const color::NamedColor* named = m_lookup(m_queries[m_next]);
        m_found += named == nullptr ? 0 : named->name.size();
        m_next = m_next + 1 == m_queries.size() ? 0 : m_next + 1;
    }

    std::size_t found() const { return m_found; }

private:
    const std::vector<color::ColorValue>& m_queries;
    Lookup m_lookup;
    std::size_t m_next = 0;
    std::size_t m_found = 0;
};

bench::ResultRow rowAgainst(const std::string& reference, const bench::Comparison& times,
                            int calls) {
    return {"Name lookup findNamedColor, per call (" + std::to_string(calls) + " calls)",
            bench::withUnit(times.subject * kNanosecondsPerSecond, 1, "ns"),
            reference,
            bench::withUnit(times.reference * kNanosecondsPerSecond, 1, "ns"),
            times.ratio(),
            {},
            bench::Verdict::NoGoal};
}

} // namespace

int main(int argc, char* argv[]) {
    const bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
    const bench::RoundPlan plan =
        quick ? bench::RoundPlan{3, 20'000} : bench::RoundPlan{15, 1'000'000};
    const std::vector<color::ColorValue> queries = lookupQueries();
    const lookup_references::HashedTable hashed;

    for (const color::ColorValue value : queries) {
        const color::NamedColor* named = color::findNamedColor(value);
        if (named != lookup_references::linearScan(value) || named != hashed.find(value)) {
            std::fprintf(stderr, "tonarik_bench_lookup: the lookups disagree about %d\n", value);
            return 1;
        }
    }

    QueryStep table(queries, [](color::ColorValue value) { return color::findNamedColor(value); });
    QueryStep scan(queries,
                   [](color::ColorValue value) { return lookup_references::linearScan(value); });
    QueryStep map(queries, [&hashed](color::ColorValue value) { return hashed.find(value); });

    const bench::Comparison againstScan = bench::compareInRounds(plan, table, scan);
    const bench::Comparison againstMap = bench::compareInRounds(plan, table, map);
    if (table.found() == 0 || scan.found() == 0 || map.found() == 0) {
        std::fprintf(stderr, "tonarik_bench_lookup: no lookup found a name\n");
        return 1;
    }

    bench::print(rowAgainst("linear scan of the same table", againstScan, plan.totalSteps()));
    bench::print(rowAgainst("std::unordered_map of the table", againstMap, plan.totalSteps()));
    return 0;
}
