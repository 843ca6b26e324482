#pragma once

#include "ColorNameTable.h"

#include <array>

namespace color {

// The CSS colour names that the colour name table lacks or spells otherwise, with their CSS
// values: the table writes "lavendar" and "mediumauqamarine", and it has only one spelling of
// each grey. A pasted CSS name is understood as well as the table's own; these names are never
// shown, so the table and everything built on it stay as they are.
inline constexpr std::array<NamedColor, 10> CssOnlyColorNames{{
    {compose(230, 230, 250), "lavender"},
    {compose(102, 205, 170), "mediumaquamarine"},
    {compose(128, 128, 128), "grey"},
    {compose(169, 169, 169), "darkgrey"},
    {compose(105, 105, 105), "dimgrey"},
    {compose(112, 128, 144), "slategrey"},
    {compose(47, 79, 79), "darkslategrey"},
    {compose(119, 136, 153), "lightslategrey"},
    {compose(211, 211, 211), "lightgray"},
    {compose(102, 51, 153), "rebeccapurple"},
}};

} // namespace color
