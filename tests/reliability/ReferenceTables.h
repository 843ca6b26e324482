#pragma once

#include <array>

// The reference model's own copy of the program's fixed data, kept apart from the program's
// sources so that a slip in either shows up as a disagreement.
namespace reference {

struct NamedColour {
    int value;        // red + 256 * green + 65536 * blue
    const char* name; // UTF-8
};

// The 138 named colours in ascending order of value, with the hex code each shows.
inline constexpr std::array<NamedColour, 138> kNamedColours{{
    {0, "black"},                       // #000000
    {128, "maroon"},                    // #800000
    {139, "darkred"},                   // #8B0000
    {255, "red"},                       // #FF0000
    {17919, "orangered"},               // #FF4500
    {25600, "darkgreen"},               // #006400
    {32768, "green"},                   // #008000
    {32896, "olive"},                   // #808000
    {36095, "darkorange"},              // #FF8C00
    {42495, "orange"},                  // #FFA500
    {55295, "gold"},                    // #FFD700
    {64636, "lawngreen"},               // #7CFC00
    {65280, "lime"},                    // #00FF00
    {65407, "chartreuse"},              // #7FFF00
    {65535, "yellow"},                  // #FFFF00
    {755384, "darkgoldenrod"},          // #B8860B
    {1262987, "saddlebrown"},           // #8B4513
    {1993170, "chocolate"},             // #D2691E
    {2139610, "goldenrod"},             // #DAA520
    {2237106, "firebrick"},             // #B22222
    {2263842, "forestgreen"},           // #228B22
    {2330216, "olivedrab"},             // #688E23
    {2763429, "brown"},                 // #A52A2A
    {2970272, "sienna"},                // #A0522D
    {3107669, "darkolivegreen"},        // #556B2F
    {3145645, "greenyellow"},           // #ADFF2F
    {3329330, "limegreen"},             // #32CD32
    {3329434, "yellowgreen"},           // #9ACD32
    {3937500, "crimson"},               // #DC143C
    {4163021, "peru"},                  // #CD853F
    {4678655, "tomato"},                // #FF6347
    {5197615, "darkslategray"},         // #2F4F4F
    {5275647, "coral"},                 // #FF7F50
    {5737262, "seagreen"},              // #2E8B57
    {6053069, "indianred"},             // #CD5C5C
    {6333684, "sandybrown"},            // #F4A460
    {6908265, "dimgray"},               // #696969
    {7059389, "darkkhaki"},             // #BDB76B
    {7346457, "midnightblue"},          // #191970
    {7451452, "mediumseagreen"},        // #3CB371
    {7504122, "salmon"},                // #FA8072
    {8034025, "darksalmon"},            // #E9967A
    {8036607, "lightsalmon"},           // #FFA07A
    {8388352, "springgreen"},           // #00FF7F
    {8388608, "navy"},                  // #000080
    {8388736, "purple"},                // #800080
    {8421376, "teal"},                  // #008080
    {8421504, "gray"},                  // #808080
    {8421616, "lightcoral"},            // #F08080
    {8519755, "indigo"},                // #4B0082
    {8721863, "mediumvioletred"},       // #C71585
    {8894686, "burlywood"},             // #DEB887
    {9109504, "darkblue"},              // #00008B
    {9109643, "darkmagenta"},           // #8B008B
    {9125192, "darkslateblue"},         // #483D8B
    {9145088, "darkcyan"},              // #008B8B
    {9221330, "tan"},                   // #D2B48C
    {9234160, "khaki"},                 // #F0E68C
    {9408444, "rosybrown"},             // #BC8F8F
    {9419919, "darkseagreen"},          // #8FBC8F
    {9470064, "slategray"},             // #708090
    {9498256, "lightgreen"},            // #90EE90
    {9639167, "deeppink"},              // #FF1493
    {9662680, "palevioletred"},         // #D87093
    {10025880, "palegreen"},            // #98FB98
    {10061943, "lightslategray"},       // #778899
    {10156544, "mediumspringgreen"},    // #00FA9A
    {10526303, "cadetblue"},            // #5F9EA0
    {11119017, "darkgray"},             // #A9A9A9
    {11186720, "lightseagreen"},        // #20B2AA
    {11193702, "mediumauqamarine"},     // #66CDAA
    {11200750, "palegoldenrod"},        // #EEE8AA
    {11394815, "navajowhite"},          // #FFDEAD
    {11788021, "wheat"},                // #F5DEB3
    {11823615, "hotpink"},              // #FF69B4
    {11829830, "steelblue"},            // #4682B4
    {11920639, "moccasin"},             // #FFE4B5
    {12180223, "peachpuff"},            // #FFDAB9
    {12632256, "silver"},               // #C0C0C0
    {12695295, "lightpink"},            // #FFB6C1
    {12903679, "bisque"},               // #FFE4C4
    {13353215, "pink"},                 // #FFC0CB
    {13382297, "darkorchid"},           // #9932CC
    {13422920, "mediumturquoise"},      // #48D1CC
    {13434880, "mediumblue"},           // #0000CD
    {13458026, "slateblue"},            // #6A5ACD
    {13495295, "blanchedalmond"},       // #FFEBCD
    {13499135, "lemonchiffon"},         // #FFFACD
    {13688896, "turquoise"},            // #40E0D0
    {13749760, "darkturquoise"},        // #00CED1
    {13826810, "lightgoldenrodyellow"}, // #FAFAD2
    {13828244, "darkviolet"},           // #9400D3
    {13850042, "mediumorchid"},         // #BA55D3
    {13882323, "lightgrey"},            // #D3D3D3
    {13959039, "aquamarine"},           // #7FFFD4
    {14020607, "papayawhip"},           // #FFEFD5
    {14053594, "orchid"},               // #DA70D6
    {14150650, "antiquewhite"},         // #FAEBD7
    {14184595, "mediumpurple"},         // #9370D8
    {14204888, "thistle"},              // #D8BFD8
    {14474460, "gainsboro"},            // #DCDCDC
    {14480885, "beige"},                // #F5F5DC
    {14481663, "cornsilk"},             // #FFF8DC
    {14524637, "plum"},                 // #DDA0DD
    {14599344, "lightsteelblue"},       // #B0C4DE
    {14745599, "lightyellow"},          // #FFFFE0
    {14772545, "royalblue"},            // #4169E1
    {14804223, "mistyrose"},            // #FFE4E1
    {14822282, "blueviolet"},           // #8A2BE2
    {15128749, "lightblue"},            // #ADD8E6
    {15130800, "powderblue"},           // #B0E0E6
    {15134970, "linen"},                // #FAF0E6
    {15136253, "oldlace"},              // #FDF5E6
    {15453831, "skyblue"},              // #87CEEB
    {15570276, "cornflowerblue"},       // #6495ED
    {15624315, "mediumslateblue"},      // #7B68EE
    {15631086, "violet"},               // #EE82EE
    {15658671, "paleturquoise"},        // #AFEEEE
    {15660543, "seashell"},             // #FFF5EE
    {15792895, "floralwhite"},          // #FFFAF0
    {15794160, "honeydew"},             // #F0FFF0
    {15794175, "ivory"},                // #FFFFF0
    {16118015, "lavenderblush"},        // #FFF0F5
    {16119285, "whitesmoke"},           // #F5F5F5
    {16436871, "lightskyblue"},         // #87CEFA
    {16443110, "lavendar"},             // #E6E6FA
    {16448255, "snow"},                 // #FFFAFA
    {16449525, "mintcream"},            // #F5FFFA
    {16711680, "blue"},                 // #0000FF
    {16711935, "magenta или fuchsia"},  // #FF00FF
    {16748574, "dodgerblue"},           // #1E90FF
    {16760576, "deepskyblue"},          // #00BFFF
    {16775408, "aliceblue"},            // #F0F8FF
    {16775416, "ghostwhite"},           // #F8F8FF
    {16776960, "cyan или aqua"},        // #00FFFF
    {16777184, "lightcyan"},            // #E0FFFF
    {16777200, "azure"},                // #F0FFFF
    {16777215, "white"},                // #FFFFFF
}};

// The swatch grid's click areas, 1 to 140: left and top edges in twips inside the
// picture box's drawing area, column by column, seven rows to a column.
struct AreaPlace {
    int left;
    int top;
};

// One line a column, from the left; in each line the rows from the top.
// clang-format off
inline constexpr std::array<AreaPlace, 140> kSwatchAreaPlaces{{
    {-15, -15},  {-15, 165},  {-15, 360},  {-15, 525},  {0, 690},    {-15, 870},  {-15, 1050},
    {165, -15},  {165, 165},  {165, 345},  {165, 525},  {180, 705},  {165, 870},  {165, 1050},
    {345, 0},    {360, 165},  {345, 345},  {345, 525},  {360, 690},  {360, 870},  {360, 1050},
    {525, -15},  {540, 180},  {540, 345},  {540, 525},  {525, 690},  {525, 885},  {540, 1050},
    {720, -15},  {720, 165},  {720, 360},  {720, 525},  {705, 675},  {720, 870},  {705, 1050},
    {885, -15},  {900, 165},  {885, 345},  {900, 525},  {885, 690},  {885, 870},  {900, 1050},
    {1080, -15}, {1080, 165}, {1080, 360}, {1080, 525}, {1065, 690}, {1080, 870}, {1095, 1065},
    {1260, -15}, {1260, 165}, {1245, 345}, {1260, 525}, {1260, 690}, {1260, 870}, {1260, 1050},
    {1440, 0},   {1425, 180}, {1440, 345}, {1425, 510}, {1425, 690}, {1425, 870}, {1440, 1050},
    {1620, -15}, {1620, 165}, {1620, 360}, {1605, 525}, {1620, 705}, {1620, 870}, {1605, 1050},
    {1800, -15}, {1785, 165}, {1800, 360}, {1800, 525}, {1785, 690}, {1800, 870}, {1800, 1065},
    {1980, -30}, {1980, 165}, {1980, 375}, {1965, 525}, {1980, 690}, {1980, 870}, {1980, 1050},
    {2145, -15}, {2160, 165}, {2160, 345}, {2160, 540}, {2145, 705}, {2145, 855}, {2160, 1050},
    {2340, -15}, {2340, 165}, {2340, 360}, {2340, 525}, {2340, 705}, {2340, 885}, {2340, 1050},
    {2505, -30}, {2505, 165}, {2505, 345}, {2505, 525}, {2520, 705}, {2505, 855}, {2520, 1050},
    {2685, -15}, {2700, 165}, {2700, 345}, {2685, 525}, {2700, 690}, {2685, 855}, {2700, 1065},
    {2865, -30}, {2865, 165}, {2865, 345}, {2880, 525}, {2865, 705}, {2880, 855}, {2865, 1050},
    {3060, -15}, {3060, 165}, {3060, 360}, {3045, 540}, {3060, 690}, {3060, 885}, {3045, 1050},
    {3225, -15}, {3225, 165}, {3225, 345}, {3240, 510}, {3240, 690}, {3225, 870}, {3225, 1065},
    {3405, 0},   {3420, 180}, {3420, 360}, {3420, 510}, {3420, 705}, {3420, 870}, {3420, 1050},
}};
// clang-format on

// The named-colour list's texts, in the order the list shows them.
inline constexpr std::array<const char*, 138> kListTexts{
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

} // namespace reference
