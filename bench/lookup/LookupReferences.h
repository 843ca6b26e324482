#pragma once

#include "color/ColorNameTable.h"

#include <unordered_map>

// Two other ways of finding a colour's name in the same table, to set the sorted search against.
namespace lookup_references {

// Looks at every entry in turn until one has the value.
const color::NamedColor* linearScan(color::ColorValue value);

// A hash map from value to entry, built once from the table.
class HashedTable {
public:
    HashedTable();
    const color::NamedColor* find(color::ColorValue value) const;

private:
    std::unordered_map<color::ColorValue, const color::NamedColor*> m_entries;
};

} // namespace lookup_references
