/*
 * Pairs each text of the colour list with its colour while the program compiles, so that filling
 * the list needs no search at run time. The texts are the only data written by hand here: each is
 * looked up, whatever its capitals, among the names of the colour table, and the value found goes
 * into a second array at the same index. Static assertions then stop the build if a text finds no
 * colour or if two known pairs of names lose their shared value.
 */
#pragma once

#include "color/ColorNameTable.h"
#include "color/JoinedName.h"

#include <array>
#include <string_view>

// The named-colour list: 138 entries in alphabetical order, each a text and a colour datum.
namespace named_list {

// Each text is both what the list shows and the key of its lookup, so a spelling changed here must
// also be a name in the colour table, or the build stops. Capitals are free: "deeppink" is found
// as "Deepskyblue" is.
inline constexpr std::array<std::string_view, 138> kEntryTexts{
    "Aliceblue",
    "Antiquewhite",
    "Aqua",
    "Aquamarine",
    "Azure",
    "Beige",
    "Bisque",
    "Black",
    "Blanchedalmond",
    "Blue",
    "Blueviolet",
    "Brown",
    "Burlywood",
    "Cadetblue",
    "Chartreuse",
    "Chocolate",
    "Coral",
    "Cornflowerblue",
    "Cornsilk",
    "Crimson",
    "Cyan",
    "Darkblue",
    "Darkcyan",
    "Darkgoldenrod",
    "Darkgray",
    "Darkgreen",
    "Darkkhaki",
    "Darkmagenta",
    "Darkolivegreen",
    "Darkorange",
    "Darkorchid",
    "Darkred",
    "Darksalmon",
    "Darkseagreen",
    "Darkslateblue",
    "Darkslategray",
    "Darkturquoise",
    "Darkviolet",
    "deeppink",
    "Deepskyblue",
    "Dimgray",
    "Dodgerblue",
    "Firebrick",
    "Floralwhite",
    "Forestgreen",
    "Fuchsia",
    "Gainsboro",
    "Ghostwhite",
    "Gold",
    "Goldenrod",
    "Gray",
    "Green",
    "Greenyellow",
    "Honeydew",
    "Hotpink",
    "Indianred",
    "Indigo",
    "Ivory",
    "Khaki",
    "Lavendar",
    "Lavenderblush",
    "Lawngreen",
    "Lemonchiffon",
    "Lightblue",
    "Lightcoral",
    "Lightcyan",
    "Lightgoldenrodyellow",
    "Lightgreen",
    "Lightgrey",
    "Lightpink",
    "Lightsalmon",
    "Lightseagreen",
    "Lightskyblue",
    "Lightslategray",
    "Lightsteelblue",
    "Lightyellow",
    "Lime",
    "Limegreen",
    "Linen",
    "Magenta",
    "Maroon",
    "Mediumauqamarine",
    "Mediumblue",
    "Mediumorchid",
    "Mediumpurple",
    "Mediumseagreen",
    "Mediumslateblue",
    "Mediumspringgreen",
    "Mediumturquoise",
    "Mediumvioletred",
    "Midnightblue",
    "Mintcream",
    "Mistyrose",
    "Moccasin",
    "Navajowhite",
    "Navy",
    "Oldlace",
    "Olive",
    "Olivedrab",
    "Orange",
    "Orangered",
    "Orchid",
    "Palegoldenrod",
    "Palegreen",
    "Paleturquoise",
    "Palevioletred",
    "Papayawhip",
    "Peachpuff",
    "Peru",
    "Pink",
    "Plum",
    "Powderblue",
    "Purple",
    "Red",
    "Rosybrown",
    "Royalblue",
    "Saddlebrown",
    "Salmon",
    "Sandybrown",
    "Seagreen",
    "Seashell",
    "Sienna",
    "Silver",
    "Skyblue",
    "Slateblue",
    "Slategray",
    "Snow",
    "Springgreen",
    "Steelblue",
    "Tan",
    "Teal",
    "Thistle",
    "Tomato",
    "Turquoise",
    "Violet",
    "Wheat",
    "White",
    "Whitesmoke",
};

// Whether a text is a name of the table, which is in lower case, whatever the text's capitals.
constexpr bool equalIgnoringCase(std::string_view text, std::string_view name) {
    // Equal lengths also keep name[i] within bounds in the loop below.
    if (text.size() != name.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only the text is lowered, and only A to Z: 'A' - 'A' + 'a' gives 'a', so "Aqua" matches
        // "aqua". A capital in the name itself would never match.
        const char c =
            text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (c != name[i])
            return false;
    }
    return true;
}

// The datum of an entry: the value of the table entry that carries the entry's text as a name,
// or -1 where none does.
constexpr color::ColorValue datumOf(std::string_view text) {
    // The first entry that carries the name wins, so the table's order matters if two carry the
    // same one.
    for (const color::NamedColor& named : color::ColorNameTable)
        if (color::carriesName(named.name, text, equalIgnoringCase))
            return named.value;
    return -1;
}

// Runs along kEntryTexts index by index; a reader must use one index for both.
inline constexpr auto kEntryData = [] {
    std::array<color::ColorValue, kEntryTexts.size()> data{};
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = datumOf(kEntryTexts[i]);
    return data;
}();

// Relies on datumOf() giving a negative value for a text it can't find.
static_assert(
    [] {
        for (color::ColorValue datum : kEntryData)
            if (datum < 0)
                return false;
        return true;
    }(),
    "every list entry names a colour of the table");
// 16776960 is 255 × 65536 + 255 × 256 + 0: blue in the high byte, then green, with red lowest. Two
// texts may share a value, so a value alone doesn't tell which entry it came from.
static_assert(datumOf("Aqua") == 16776960 && datumOf("Cyan") == 16776960);
static_assert(datumOf("Fuchsia") == 16711935 && datumOf("Magenta") == 16711935);

} // namespace named_list
