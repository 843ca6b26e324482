#pragma once

#include <functional>
#include <string_view>

namespace color {

// A name of the colour name table may carry two names joined by this: "cyan или aqua".
inline constexpr std::string_view kNameJoiner = " или ";

// The names that a name of the table carries: the two halves of a joined name, or the name
// itself as the first with an empty second.
struct CarriedNames {
    std::string_view first;
    std::string_view second; // empty unless the name is joined

    friend constexpr bool operator==(const CarriedNames&, const CarriedNames&) = default;
};

constexpr CarriedNames splitJoinedName(std::string_view name) {
    const std::size_t cut = name.find(kNameJoiner);
    if (cut == std::string_view::npos)
        return {name, {}};
    return {name.substr(0, cut), name.substr(cut + kNameJoiner.size())};
}

// Whether a name of the table carries the name: as itself, or as a half of a joined name, each
// compared with the name by `same`, exactly unless told.
template <typename Same = std::equal_to<>>
constexpr bool carriesName(std::string_view tableName, std::string_view name, Same same = {}) {
    if (same(name, tableName))
        return true;
    const CarriedNames names = splitJoinedName(tableName);
    return same(name, names.first) || (!names.second.empty() && same(name, names.second));
}

static_assert(splitJoinedName("cyan или aqua") == CarriedNames{"cyan", "aqua"});
static_assert(splitJoinedName("mediumpurple") == CarriedNames{"mediumpurple", {}});

} // namespace color
