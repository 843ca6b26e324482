/*
 * Keeps the named web colours in one compile-time table that serves lookups both ways. From value
 * to name, findNamedColor() searches the ascending values and hands back a pointer into the table,
 * which lives as long as the program and is not to be freed. From name to value, colorFromText()
 * walks the rows and takes the first that carries the name, so a half of a joined name must not
 * turn up in another row. Both needs are checked as the table is compiled, so an edit that breaks
 * either stops the build.
 */
#pragma once

#include "ColorValue.h"
#include "JoinedName.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace color {

// Red sits in the lowest byte of the value, so ascending order sorts by blue first, then green,
// then red: "red" is 255 and comes early, while "blue" is 255 * 65536 = 16711680 and comes near
// the end.
struct NamedColor {
    ColorValue value;
    // Holds one name, or two in one text as in "cyan или aqua", so a single name is matched
    // through carriesName() rather than with ==.
    std::string_view name; // UTF-8
};

// The named web colours, in ascending order of value. The spellings, the two joined names and
// the values of mediumpurple, palevioletred and olivedrab are this program's own and are kept
// as they stand: the swatches, the list and the first screen all rely on them.
inline constexpr std::array<NamedColor, 138> ColorNameTable{{
    {0, "black"},
    {128, "maroon"},
    {139, "darkred"},
    {255, "red"},
    {17919, "orangered"},
    {25600, "darkgreen"},
    {32768, "green"},
    {32896, "olive"},
    {36095, "darkorange"},
    {42495, "orange"},
    {55295, "gold"},
    {64636, "lawngreen"},
    {65280, "lime"},
    {65407, "chartreuse"},
    {65535, "yellow"},
    {755384, "darkgoldenrod"},
    {1262987, "saddlebrown"},
    {1993170, "chocolate"},
    {2139610, "goldenrod"},
    {2237106, "firebrick"},
    {2263842, "forestgreen"},
    {2330216, "olivedrab"},
    {2763429, "brown"},
    {2970272, "sienna"},
    {3107669, "darkolivegreen"},
    {3145645, "greenyellow"},
    {3329330, "limegreen"},
    {3329434, "yellowgreen"},
    {3937500, "crimson"},
    {4163021, "peru"},
    {4678655, "tomato"},
    {5197615, "darkslategray"},
    {5275647, "coral"},
    {5737262, "seagreen"},
    {6053069, "indianred"},
    {6333684, "sandybrown"},
    {6908265, "dimgray"},
    {7059389, "darkkhaki"},
    {7346457, "midnightblue"},
    {7451452, "mediumseagreen"},
    {7504122, "salmon"},
    {8034025, "darksalmon"},
    {8036607, "lightsalmon"},
    {8388352, "springgreen"},
    {8388608, "navy"},
    {8388736, "purple"},
    {8421376, "teal"},
    {8421504, "gray"},
    {8421616, "lightcoral"},
    {8519755, "indigo"},
    {8721863, "mediumvioletred"},
    {8894686, "burlywood"},
    {9109504, "darkblue"},
    {9109643, "darkmagenta"},
    {9125192, "darkslateblue"},
    {9145088, "darkcyan"},
    {9221330, "tan"},
    {9234160, "khaki"},
    {9408444, "rosybrown"},
    {9419919, "darkseagreen"},
    {9470064, "slategray"},
    {9498256, "lightgreen"},
    {9639167, "deeppink"},
    {9662680, "palevioletred"},
    {10025880, "palegreen"},
    {10061943, "lightslategray"},
    {10156544, "mediumspringgreen"},
    {10526303, "cadetblue"},
    {11119017, "darkgray"},
    {11186720, "lightseagreen"},
    {11193702, "mediumauqamarine"},
    {11200750, "palegoldenrod"},
    {11394815, "navajowhite"},
    {11788021, "wheat"},
    {11823615, "hotpink"},
    {11829830, "steelblue"},
    {11920639, "moccasin"},
    {12180223, "peachpuff"},
    {12632256, "silver"},
    {12695295, "lightpink"},
    {12903679, "bisque"},
    {13353215, "pink"},
    {13382297, "darkorchid"},
    {13422920, "mediumturquoise"},
    {13434880, "mediumblue"},
    {13458026, "slateblue"},
    {13495295, "blanchedalmond"},
    {13499135, "lemonchiffon"},
    {13688896, "turquoise"},
    {13749760, "darkturquoise"},
    {13826810, "lightgoldenrodyellow"},
    {13828244, "darkviolet"},
    {13850042, "mediumorchid"},
    {13882323, "lightgrey"},
    {13959039, "aquamarine"},
    {14020607, "papayawhip"},
    {14053594, "orchid"},
    {14150650, "antiquewhite"},
    {14184595, "mediumpurple"},
    {14204888, "thistle"},
    {14474460, "gainsboro"},
    {14480885, "beige"},
    {14481663, "cornsilk"},
    {14524637, "plum"},
    {14599344, "lightsteelblue"},
    {14745599, "lightyellow"},
    {14772545, "royalblue"},
    {14804223, "mistyrose"},
    {14822282, "blueviolet"},
    {15128749, "lightblue"},
    {15130800, "powderblue"},
    {15134970, "linen"},
    {15136253, "oldlace"},
    {15453831, "skyblue"},
    {15570276, "cornflowerblue"},
    {15624315, "mediumslateblue"},
    {15631086, "violet"},
    {15658671, "paleturquoise"},
    {15660543, "seashell"},
    {15792895, "floralwhite"},
    {15794160, "honeydew"},
    {15794175, "ivory"},
    {16118015, "lavenderblush"},
    {16119285, "whitesmoke"},
    {16436871, "lightskyblue"},
    {16443110, "lavendar"},
    {16448255, "snow"},
    {16449525, "mintcream"},
    {16711680, "blue"},
    {16711935, "magenta или fuchsia"},
    {16748574, "dodgerblue"},
    {16760576, "deepskyblue"},
    {16775408, "aliceblue"},
    {16775416, "ghostwhite"},
    {16776960, "cyan или aqua"},
    {16777184, "lightcyan"},
    {16777200, "azure"},
    {16777215, "white"},
}};

// Adding or dropping a row means changing the array's declared size and this number with it.
static_assert(ColorNameTable.size() == 138);
// Looks for the first neighbouring pair that fails to rise; finding none, it returns end(). The
// binary search in findNamedColor() depends on this order. A row deleted while the size stays 138
// is caught here too: the array would be filled up with a value of 0 after white's 16777215, which
// is a fall.
static_assert(std::adjacent_find(ColorNameTable.begin(), ColorNameTable.end(),
                                 [](const NamedColor& a, const NamedColor& b) {
                                     // With >= equal neighbours fail as well, so a value has one
                                     // row and findNamedColor() one possible answer.
                                     return a.value >= b.value;
                                 }) == ColorNameTable.end(),
              "ColorNameTable must be in strictly ascending order of value");

// Each half of a joined name is one word that no other entry carries, so that a pasted name or
// a list text finds one colour only.
constexpr bool joinedHalvesAreTheirOwn() {
    for (const NamedColor& joined : ColorNameTable) {
        const CarriedNames halves = splitJoinedName(joined.name);
        // An empty second half marks a plain name, which has nothing to check here.
        if (halves.second.empty())
            continue;
        for (const std::string_view half : {halves.first, halves.second}) {
            // A blank inside a half would mean that the split left more than one word in it, and a
            // pasted single word could not equal it.
            if (half.empty() || half.find(' ') != std::string_view::npos)
                return false;
            // Rows are compared by address, not by value, to leave out the joined row itself,
            // which of course carries its own halves. A plain row "aqua" added beside "cyan или
            // aqua" would make this return false.
            for (const NamedColor& other : ColorNameTable)
                if (&other != &joined && carriesName(other.name, half))
                    return false;
        }
    }
    return true;
}

static_assert(joinedHalvesAreTheirOwn(), "a half of a joined name is carried elsewhere too");

// The entry whose value equals the colour exactly, or nullptr.
const NamedColor* findNamedColor(ColorValue value);

} // namespace color
