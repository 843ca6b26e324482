/*
 * Both ways answer with a pointer to the table's own entry, or null where no entry has the value,
 * so their results can be compared by address.
 */
#include "LookupReferences.h"

#include <algorithm>

namespace lookup_references {

const color::NamedColor* linearScan(color::ColorValue value) {
    const auto entry =
        std::find_if(color::ColorNameTable.begin(), color::ColorNameTable.end(),
                     [value](const color::NamedColor& named) { return named.value == value; });
    return entry == color::ColorNameTable.end() ? nullptr : &*entry;
}

HashedTable::HashedTable() {
    m_entries.reserve(color::ColorNameTable.size());
    // emplace leaves an entry already there alone, so of two names for one value the earlier
    // stays, as in linearScan.
    for (const color::NamedColor& named : color::ColorNameTable)
        m_entries.emplace(named.value, &named);
}

const color::NamedColor* HashedTable::find(color::ColorValue value) const {
    const auto found = m_entries.find(value);
    return found == m_entries.end() ? nullptr : found->second;
}

} // namespace lookup_references
