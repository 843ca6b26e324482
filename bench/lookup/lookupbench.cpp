// Times the colour name lookup per call against a plain scan of the same table and against a
// hash map built from it, in one run. Usage: tonarik_bench_lookup [--quick]
#include "LookupQueries.h"
#include "LookupReferences.h"
#include "common/ResultRow.h"
#include "common/Rounds.h"
#include "common/TurnStep.h"

#include <cstring>
#include <string>

namespace {

constexpr double kNanosecondsPerSecond = 1e9;

// One lookup a call, the queries in turn; the work kept is the length of each name found.
template <typename Lookup>
auto lookupStep(const std::vector<color::ColorValue>& queries, Lookup lookup) {
    // TurnStep keeps a reference to the queries, not a copy, so the vector must outlive the step;
    // the lookup is copied in.
    return bench::TurnStep(queries, [lookup](color::ColorValue value) {
        const color::NamedColor* named = lookup(value);
        // A miss adds 0 and a hit the length of its name, so the entry found is really read on
        // each call.
        return named == nullptr ? 0 : static_cast<long long>(named->name.size());
    });
}

// The times come in seconds for one call: 2e-8 is shown as 20 ns. The goal is left empty, as these
// rows only compare.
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

    // Checked before anything is timed, since a ratio between lookups that answer differently
    // would mean nothing. Entries are compared by address, so where two names share a value all
    // three must choose the same one, and a value without a name must give null from each.
    for (const color::ColorValue value : queries) {
        const color::NamedColor* named = color::findNamedColor(value);
        if (named != lookup_references::linearScan(value) || named != hashed.find(value)) {
            std::fprintf(stderr, "tonarik_bench_lookup: the lookups disagree about %d\n", value);
            return 1;
        }
    }

    auto table =
        lookupStep(queries, [](color::ColorValue value) { return color::findNamedColor(value); });
    auto scan = lookupStep(
        queries, [](color::ColorValue value) { return lookup_references::linearScan(value); });
    // The map is held by reference and was filled above, so its building stays out of the time per
    // call.
    auto map =
        lookupStep(queries, [&hashed](color::ColorValue value) { return hashed.find(value); });

    const bench::Comparison againstScan = bench::compareInRounds(plan, table, scan);
    const bench::Comparison againstMap = bench::compareInRounds(plan, table, map);
    // Reading the sums is what keeps the timed lookups from being dropped. A sum of zero means
    // that a side came upon no name at all, so its time would be that of misses alone.
    if (table.sum() == 0 || scan.sum() == 0 || map.sum() == 0) {
        std::fprintf(stderr, "tonarik_bench_lookup: no lookup found a name\n");
        return 1;
    }

    bench::print(rowAgainst("linear scan of the same table", againstScan, plan.totalSteps()));
    bench::print(rowAgainst("std::unordered_map of the table", againstMap, plan.totalSteps()));
    return 0;
}
