/*
 * Compile-time tables of sample texts, sorted by the outcome a reader of colours should reach: an
 * opaque colour with its number, a colour that is there but translucent, no colour at all, and
 * texts of great length. The rows are plain aggregates over string literals, so they need no
 * set-up, hold no state that changes and can be walked in any order; only the long texts are built
 * when asked for. Many rows have a near twin in another table, differing by a comma, a sign or one
 * digit, and together the two fix where a rule ends. A change to what counts as a colour therefore
 * moves rows from one table to another, and the twins need checking with it.
 */
#pragma once

#include "color/ColorValue.h"

#include <cstddef>
#include <string>
#include <string_view>

// The texts the paste is tested with, each named after the fault it would catch: read by the
// paste's tests and written out as the seed corpus of its fuzzer. Standard C++ only, so that the
// fuzzer's build needs no Qt.
namespace paste_cases {

using namespace std::literals;
using color::compose;

// A text that holds one opaque colour, and that colour.
struct Accepted {
    // A null-terminated label rather than a view, which is the form QTest::newRow takes for a data
    // tag, so no Qt type is needed here. It plays no part in the expected result. The fields are
    // filled by position, so their order must stay as the rows have it: label, text, colour.
    const char* row;
    // Views a string literal, which lives as long as the program, so the view may be kept or
    // copied freely. A view made from a plain literal ends at the first NUL; none of the accepted
    // texts contains one, so they need no suffix. Blanks, line breaks and letter case belong to
    // the case under test and must reach the reader of the text unchanged. The Cyrillic rows are
    // ordinary narrow literals, so their bytes depend on the compiler's execution character set.
    std::string_view text;
    // Red sits in the lowest byte, green in the next and blue in the third: "#FF0000" is 255 and
    // "#0000FF" is 255 * 65536 = 16711680. Alpha has no place in the number, so "#9370D8FF" and
    // "#9370D8" expect the same value. Rows that give a bare number pin this layout by themselves,
    // whereas a row that goes through compose would follow along if compose changed its byte
    // order. Keep some of both kinds.
    color::ColorValue value;
};

// A text that holds no colour, or only a translucent one.
struct Refused {
    // There is no field for the reason of the refusal: the table a row stands in gives it. The
    // rows of kTranslucent name a colour whose alpha is below 1, those of kRefused name none. The
    // edge is sharp: "#9370D8FF" is accepted, "#9370D8FE" is translucent and "#9370D8FG" is no
    // colour. An alpha of 0.9999999 is still translucent, so alpha must not be rounded to a byte
    // before it is judged.
    const char* row;
    // May hold NUL bytes, so pass it on with its size, never as a C string: "red\0" cut at its NUL
    // would be the valid name red. For the same reason the literals with a NUL carry the sv
    // suffix, which takes the length from the literal; without it "\0\0\0" would be empty. Two
    // literals are split because an escape swallows digits after it: "\0" followed by 0D8 would
    // take the 0 as a further octal digit, and "\xA3" followed by fff would read all of it as one
    // hex escape too large for a char.
    std::string_view text;
};

// A text too long to spell out: `count` bytes of `fill`, with `middle` in their midst.
struct LongText {
    // Unlike the other two row types, this one carries no expected outcome, so whoever walks the
    // table has to know what each row should give. It keeps only the recipe of the text, which
    // lets the table stay constexpr without a literal of a hundred thousand characters.
    const char* row;
    // Counts the fill alone, not the middle. It should be even: text() halves it by integer
    // division and uses the half twice, so a count of 5 would give 2 + 2 = 4 bytes of fill.
    std::size_t count;
    // One byte repeated on both sides of the middle, so a character that takes several bytes in
    // UTF-8 cannot serve as fill.
    char fill;
    // Empty for a text that is one unbroken run of the fill. Otherwise it stands between two equal
    // runs, so the reader has to get through a long stretch before it and another after it.
    std::string_view middle;

    // Half the fill, the middle, the other half.
    std::string text() const {
        // The parentheses matter: they choose the constructor that repeats a character, where
        // braces would prefer the one that takes a list of characters. With a count of 100000 this
        // holds 50000 bytes; a count of 0 or 1 gives an empty half, and the result is then the
        // middle alone.
        const std::string half(count / 2, fill);
        // The middle is turned into a string explicitly, because a string_view does not convert to
        // std::string by itself. For the row with "red" the result is 50000 + 3 + 50000 = 100003
        // bytes. Each call builds a new string that the caller owns, so keep it in a variable for
        // as long as a view of it is in use; a view of the temporary would dangle once the full
        // expression ends.
        return half + std::string(middle) + half;
    }
};

// The colour most notations are tried with. Its three channels all differ, so mixing up any two of
// them gives another number. Packed, it is 0xD8 * 65536 + 0x70 * 256 + 0x93 = 14155776 + 28672 +
// 147 = 14184595, which is why the decimal readout row reads "14184595" and the "&H", "$" and "0x"
// rows spell D87093 where the "#" rows spell 9370D8.
inline constexpr color::ColorValue kMediumPurple = compose(0x93, 0x70, 0xD8);
// Medium purple with red and blue exchanged, green being the same in both. It is what "0x9370D8"
// must give, since "0x" puts blue first: a reader that treated "0x" like "#" would return
// kMediumPurple there and fail the row.
inline constexpr color::ColorValue kPaleVioletRed = compose(0xD8, 0x70, 0x93);

// The notation decides how the same digits are read. After "#", or in bare three- or six-digit hex
// with a letter in it, red comes first; after "0x", "$" or "&H" the digits are the packed number,
// so blue comes first. Bare digits alone are decimal: "141845" is the number 141845, while
// "#123456" is hex. Levels outside the range are clamped, not refused: "rgb(256, 0, 0)" gives 255
// and "rgb(-1, 2, 3)" gives 0. Halves round up, so 10% of 255, 25.5, becomes 26. The array's size
// comes from its rows, so a new row needs no other edit.
inline constexpr Accepted kAccepted[] = {
    {"hex code in upper case", "#9370D8", kMediumPurple},
    {"hex code in lower case", "#9370d8", kMediumPurple},
    {"hex code in mixed case", "#9370dD", compose(0x93, 0x70, 0xDD)},
    {"hex code without the sign", "9370d8", kMediumPurple},
    {"hex code without the sign, upper case", "9370D8", kMediumPurple},
    {"hex code whose only letter is last", "00000a", 0x0A0000},
    {"hex code of digits alone with the sign", "#123456", compose(0x12, 0x34, 0x56)},
    {"red is the first pair", "#FF0000", 255},
    {"blue is the last pair", "#0000FF", 16711680},
    {"short hex doubles each digit", "#97D", compose(0x99, 0x77, 0xDD)},
    {"short hex in lower case", "#97d", compose(0x99, 0x77, 0xDD)},
    {"short hex without the sign", "97D", compose(0x99, 0x77, 0xDD)},
    {"short hex of digits with the sign", "#255", compose(0x22, 0x55, 0x55)},
    {"short hex white", "#fff", color::kWhite},
    {"eight hex digits, with alpha", "#9370D8FF", kMediumPurple},
    {"eight hex digits, alpha in lower case", "#9370d8ff", kMediumPurple},
    {"four hex digits, with alpha", "#97DF", compose(0x99, 0x77, 0xDD)},

    {"decimal readout", "14184595", kMediumPurple},
    {"decimal zero", "0", color::kBlack},
    {"decimal red, three digits", "255", 255},
    {"decimal six digits is not hex", "141845", 141845},
    {"decimal largest", "16777215", color::kWhite},

    {"table name", "mediumpurple", 14184595},
    {"table name in upper case", "MEDIUMPURPLE", 14184595},
    {"list text", "Aqua", 16776960},
    {"list-only name cyan", "cyan", 16776960},
    {"list-only name fuchsia", "fuchsia", 16711935},
    {"list-only name magenta", "Magenta", 16711935},
    {"joined table name", "cyan или aqua", 16776960},
    {"joined name with Cyrillic capitals", "CYAN ИЛИ AQUA", 16776960},
    {"joined name, Cyrillic in mixed case", "Magenta иЛи Fuchsia", 16711935},
    {"table's own spelling lavendar", "lavendar", 16443110},
    {"table's own spelling mediumauqamarine", "mediumauqamarine", 11193702},
    {"table's lightgrey", "lightgrey", compose(211, 211, 211)},

    {"CSS lavender", "lavender", compose(230, 230, 250)},
    {"CSS mediumaquamarine", "mediumaquamarine", compose(102, 205, 170)},
    {"CSS grey", "grey", compose(128, 128, 128)},
    {"CSS darkgrey", "DarkGrey", compose(169, 169, 169)},
    {"CSS dimgrey", "dimgrey", compose(105, 105, 105)},
    {"CSS slategrey", "slategrey", compose(112, 128, 144)},
    {"CSS darkslategrey", "darkslategrey", compose(47, 79, 79)},
    {"CSS lightslategrey", "lightslategrey", compose(119, 136, 153)},
    {"CSS lightgray", "lightgray", compose(211, 211, 211)},
    {"CSS rebeccapurple", "RebeccaPurple", compose(102, 51, 153)},

    {"rgb with commas and blanks", "rgb(147, 112, 216)", kMediumPurple},
    {"rgb with commas alone", "rgb(147,112,216)", kMediumPurple},
    {"rgb with blanks around everything", "rgb(  147 ,112 ,\t216  )", kMediumPurple},
    {"rgb separated by blanks", "rgb(147 112 216)", kMediumPurple},
    {"rgb separated by runs of blanks", "rgb( 147   112\t216 )", kMediumPurple},
    {"rgb in upper case", "RGB(147, 112, 216)", kMediumPurple},
    {"rgb in mixed case", "Rgb(147,112,216)", kMediumPurple},
    {"rgb of the extremes", "rgb(0, 255, 0)", 65280},
    {"rgb with leading zeros", "rgb(007, 00, 255)", compose(7, 0, 255)},
    {"WinAPI RGB() takes red first", "RGB(0, 0, 255)", 16711680},
    {"rgba", "rgba(1, 2, 3, 1)", compose(1, 2, 3)},
    {"rgba without an alpha", "rgba(147 112 216)", kMediumPurple},
    {"rgb with an opaque alpha after a fourth comma", "rgb(147, 112, 216, 1)", kMediumPurple},
    {"rgb with an opaque alpha after a slash", "rgb(147 112 216 / 1)", kMediumPurple},
    {"rgb with an opaque alpha in percent", "rgb(147 112 216 / 100%)", kMediumPurple},
    {"rgb with an opaque alpha of decimals", "rgb(147 112 216 / 1.000)", kMediumPurple},
    {"rgb with a slash and no blanks", "rgb(147 112 216/1)", kMediumPurple},
    {"rgb with percentages", "rgb(10%, 0%, 0%)", compose(26, 0, 0)}, // 25.5 rounds up
    {"rgb with the whole percentage", "rgb(100%, 0%, 100%)", compose(255, 0, 255)},
    {"rgb of half percentages rounds up", "rgb(50% 50% 50%)", compose(128, 128, 128)}, // 127.5
    // 57.6% of 255 is 146.88, 43.9% is 111.945, 84.7% is 215.985.
    {"rgb with decimal percentages", "rgb(57.6% 43.9% 84.7%)", kMediumPurple},
    {"rgb with a fraction", "rgb(1.5, 2, 3)", compose(2, 2, 3)},
    {"rgb of halves rounds up", "rgb(146.5 111.5 215.5)", kMediumPurple},
    {"rgb with a number that starts at the point", "rgb(.5 0 0)", compose(1, 0, 0)},
    {"rgb below a half by the seventh decimal", "rgb(0.4999999 0 0)", color::kBlack},
    {"rgb of the largest level with decimals", "rgb(255.000 255.0 255)", color::kWhite},
    {"rgba with an opaque alpha in percent", "rgba(147, 112, 216, 100%)", kMediumPurple},
    {"rgb with an exponent", "rgb(1e2 0 0)", compose(100, 0, 0)},
    {"rgb with a negative exponent", "rgb(1470e-1 112 216)", kMediumPurple},
    {"rgb with a capital exponent", "rgb(1E2 0 0)", compose(100, 0, 0)},
    {"rgb with a plus sign", "rgb(+100 0 0)", compose(100, 0, 0)},
    {"rgb with none for a level", "rgb(none 112 216)", compose(0, 112, 216)},
    {"rgb mixing numbers and percentages in blanks", "rgb(147 43.9% 216)", kMediumPurple},
    {"rgb with no blanks between percentages", "rgb(57.6%43.9%84.7%)", kMediumPurple},
    {"rgb with signs that part the levels", "rgb(147+112+216)", kMediumPurple},
    {"rgb above 255 is clamped", "rgb(256, 0, 0)", compose(255, 0, 0)},
    {"rgb above 255 by a fraction is clamped", "rgb(255.5 0 0)", compose(255, 0, 0)},
    {"rgb with four digits", "rgb(0255, 0, 0)", compose(255, 0, 0)},
    {"rgb below 0 is clamped", "rgb(-1, 2, 3)", compose(0, 2, 3)},
    {"rgb with percentages above the whole is clamped", "rgb(101% 0% 0%)", compose(255, 0, 0)},
    {"rgb with a huge number is clamped", "rgb(1e400 0 0)", compose(255, 0, 0)},
    {"rgb with a tiny number is 0", "rgb(1e-400 0 0)", color::kBlack},
    {"rgb with an alpha above 1 is opaque", "rgb(1 2 3 / 2)", compose(1, 2, 3)},
    {"rgb with an alpha above the whole percentage is opaque", "rgb(1 2 3 / 101%)",
     compose(1, 2, 3)},
    {"rgb with a fourth level is an alpha above 1", "rgb(1, 2, 3, 4)", compose(1, 2, 3)},

    // CSS Color 4: level n (0 red, 8 green, 4 blue) is L - S min(L, 1 - L) max(-1, min(k - 3,
    // 9 - k, 1)) with k = (n + hue / 30) mod 12, times 255 and rounded, a half up.
    {"hsl", "hsl(120, 100%, 50%)", 65280},
    // L 0.64, S 0.57, so S min(L, 1 - L) = 0.2052; hue 260 makes k 8.667, 4.667 and 0.667, so
    // red 0.64 - 0.2052 / 3 = 0.5716 (145.76), green 0.4348 (110.87), blue 0.8452 (215.53).
    {"hsl with commas", "hsl(260, 57%, 64%)", compose(146, 111, 216)},
    {"hsl with deg and blanks", "hsl(260deg 57% 64%)", compose(146, 111, 216)},
    {"hsl with a bare hue and blanks", "hsl(180 100% 50%)", 16776960},
    {"hsl with a hue in turns", "hsl(0.5turn 100% 50%)", 16776960},
    {"hsl with a hue past a whole turn", "hsl(480, 100%, 50%)", 65280},
    {"hsl with a hue of a whole turn", "hsl(360, 100%, 50%)", 255},
    {"hsl with more than a turn in turns", "hsl(1.5turn 100% 50%)", 16776960},
    {"hsl in upper case", "HSL(120DEG, 100%, 50%)", 65280},
    // L 0.25, S 1: red and blue 0.25 + 0.25 = 0.5, so 127.5, which rounds up to purple.
    {"hsl whose levels are halves rounds up", "hsl(300 100% 25%)", compose(128, 0, 128)},
    {"hsl of a grey at a half rounds up", "hsl(0, 0%, 30%)", compose(77, 77, 77)}, // 76.5
    {"hsl of white", "hsl(0, 0%, 100%)", color::kWhite},
    {"hsla with an opaque alpha", "hsla(240, 100%, 50%, 1)", 16711680},
    {"hsl with an opaque alpha after a slash", "hsl(240 100% 50% / 100%)", 16711680},
    {"hsl with decimals", "hsl(240.0deg 100.0% 50.000%)", 16711680},
    {"hsl with a negative hue", "hsl(-120, 100%, 50%)", 16711680},
    {"hsl with a hue of four digits", "hsl(1000, 100%, 50%)", compose(170, 0, 255)}, // 280
    {"hsl with a hue in radians", "hsl(3.14159265rad 100% 50%)", 16776960},
    {"hsl with a hue in gradians", "hsl(200grad 100% 50%)", 16776960},
    {"hsl with numbers for percentages", "hsl(120 100 50)", 65280},
    {"hsl with none for the hue", "hsl(none 100% 50%)", 255},
    {"hsl with a negative saturation clamped to grey", "hsl(120 -50% 50%)", compose(128, 128, 128)},
    {"hsl with a saturation above the whole clipped to the gamut", "hsl(120, 101%, 50%)", 65280},
    {"hsl with a lightness above the whole clipped to white", "hsl(120 100% 100.5%)",
     color::kWhite},

    // hwb(): the hue at full colour, times 1 - W - B, plus W.
    {"hwb", "hwb(150 20% 10%)", compose(51, 230, 140)}, // 0.9 of green is 229.5
    {"hwb whose whiteness and blackness pass the whole is grey", "hwb(45 40% 80%)",
     compose(85, 85, 85)}, // 40 / 120

    // Mediumpurple in the copy menu's new forms and in CSS Color 4's spaces, these as color.js
    // (the library of CSS Color 4's editors) converts #9370D8, to four or five figures.
    {"oklch of the copy menu", "oklch(62.52% 0.15415 297.27)", kMediumPurple},
    {"oklch in upper case", "OKLCH(62.52% 0.15415 297.27DEG)", kMediumPurple},
    {"oklch with a lightness of 0 to 1", "oklch(0.6252 0.15415 297.27)", kMediumPurple},
    {"oklch with an opaque alpha", "oklch(62.52% 0.15415 297.27 / 1)", kMediumPurple},
    {"oklch of Tailwind's red-500", "oklch(0.637 0.237 25.331)", compose(251, 44, 54)},
    {"oklab", "oklab(0.6252 0.0706 -0.1370)", kMediumPurple},
    {"lab", "lab(54.312 31.104 -49.155)", kMediumPurple},
    {"lch", "lch(54.312 58.170 302.325)", kMediumPurple},
    {"color with srgb", "color(srgb 0.576 0.439 0.847)", kMediumPurple},
    {"color with display-p3", "color(display-p3 0.5552 0.4447 0.8221)", kMediumPurple},
    {"color in upper case", "COLOR(Display-P3 0.5552 0.4447 0.8221)", kMediumPurple},
    {"color with blanks around the space", "color( srgb 0.576 0.439 0.847 )", kMediumPurple},

    {"floats of the copy menu", "0.576, 0.439, 0.847", kMediumPurple},
    {"floats without blanks", "0.576,0.439,0.847", kMediumPurple},
    {"floats with blanks before the commas", "0.576 , 0.439 ,\t0.847", kMediumPurple},
    {"floats of the extremes", "1.000, 0.0, 1.", compose(255, 0, 255)},
    {"floats starting at the point", ".5, .5, .5", compose(128, 128, 128)},
    {"vec3 of the copy menu", "vec3(0.576, 0.439, 0.847)", kMediumPurple},
    {"vec3 in upper case with blanks", "VEC3( 0.576,0.439, 0.847 )", kMediumPurple},

    {"VB hex with both ampersands", "&H00D87093&", kMediumPurple},
    {"VB hex without the last ampersand", "&H00D87093", kMediumPurple},
    {"VB hex in lower case", "&h00d87093&", kMediumPurple},
    {"VB hex without leading zeros is red", "&HFF&", 255},
    {"Delphi hex", "$00D87093", kMediumPurple},
    {"Delphi hex of blue", "$FF0000", 16711680},
    {"C hex", "0x00D87093", kMediumPurple},
    {"C hex with a capital X", "0X00D87093", kMediumPurple},
    {"C hex prefix", "0x9370D8", kPaleVioletRed}, // blue 93, green 70, red D8
    {"C hex of zero", "0x0", color::kBlack},
    {"C hex of white", "0xFFFFFF", color::kWhite},
    {"C hex with many leading zeros", "0x0000000000FF", 255},

    {"blanks around a hex code", "  #9370D8  ", kMediumPurple},
    {"line break after a copied readout", "14184595\n", kMediumPurple},
    {"Windows line break after a name", "mediumpurple\r\n", 14184595},
    {"tabs and line breaks around rgb", "\t\n rgb(147 112 216)\n\t", kMediumPurple},
    {"line break after a VB hex", "&H00D87093&\r\n", kMediumPurple},
};

// A colour that is there but not fully opaque.
inline constexpr Refused kTranslucent[] = {
    {"eight hex digits, half alpha", "#9370D880"},
    {"eight hex digits, one below opaque", "#9370D8FE"},
    {"eight hex digits, no alpha", "#9370D800"},
    {"four hex digits, half alpha", "#97D8"},
    {"four hex digits, no alpha", "#97D0"},
    {"rgb with alpha after a slash", "rgb(1 2 3 / 50%)"},
    {"rgb with alpha of a half", "rgb(147 112 216 / 0.5)"},
    {"rgb with alpha of nothing", "rgb(147 112 216 / 0)"},
    {"rgb with alpha a hair below 1", "rgb(147 112 216 / 0.9999999)"},
    {"rgb with alpha a hair below the whole percentage", "rgb(147 112 216 / 99.9999%)"},
    {"rgba with alpha after a fourth comma", "rgba(147, 112, 216, 0.5)"},
    {"rgba with alpha starting at the point", "rgba(147, 112, 216, .5)"},
    {"hsla with alpha after a fourth comma", "hsla(120, 100%, 50%, 0.5)"},
    {"hsl with alpha after a slash", "hsl(120 100% 50% / 50%)"},
    {"rgb with none for the alpha", "rgb(1 2 3 / none)"},
    {"oklch with an alpha", "oklch(62.52% 0.15415 297.27 / 0.5)"},
    {"color with an alpha", "color(display-p3 1 0 0 / 50%)"},
    {"transparent", "transparent"},
    {"transparent in capitals", "TRANSPARENT"},
};

// Many rows are one step away from an accepted one. "rgb(1, 2, 3, 4)" is a colour with its alpha
// clamped to 1, but "rgb(1 2 3 4)" lacks the slash that blanks require. "hsl(120 100 50)" passes
// and "hsl(120, 100, 50)" does not, since the comma syntax demands percentages; it also rejects
// none, and numbers mixed with percentages. "1." is a valid bare float, yet not a level inside
// rgb(). Leading zeros do not count after "0x", so "0x0000000000FF" is 255, while "0x01000000"
// keeps seven digits and is too large, as is decimal 16777216. Bare "000255" is refused because
// hex and decimal readings would differ.
inline constexpr Refused kRefused[] = {
    {"empty", ""},
    {"blanks alone", " \t\r\n "},
    {"NUL bytes", "\0\0\0"sv},
    {"a colour with a NUL after it", "red\0"sv},
    {"a colour with a NUL inside", "#93\0"
                                   "0D8"sv},
    {"invalid UTF-8 bytes", "\xFF\xFE\xFD"},
    {"a cut UTF-8 sequence", "cyan \xD0"},
    {"an overlong UTF-8 form", "\xC0\xA3"
                               "fff"},
    {"a UTF-8 surrogate", "\xED\xA0\x80"},
    {"a colour with a stray UTF-8 byte", "red\x80"},
    {"PNG signature", "\x89PNG\r\n\x1A\n"sv},

    {"the sign alone", "#"},
    {"letters past f", "#GGGGGG"},
    {"one letter past f", "#9370DG"},
    {"letters past f without the sign", "gggggg"},
    {"five hex digits", "#9370D"},
    {"seven hex digits", "#9370D8F"},
    {"nine hex digits", "#9370D8FFF"},
    {"an alpha pair past f", "#9370D8FG"},
    {"eight hex digits without the sign", "9370D8FF"},
    {"four hex digits without the sign", "97DF"},
    {"two signs", "##9370D8"},
    {"a blank after the sign", "# 9370D8"},

    {"one past the largest value", "16777216"},
    {"far past the largest value", "99999999999999999999"},
    {"a negative number", "-5"},
    {"a plus sign", "+5"},
    {"a leading zero", "0255"},
    {"leading zeros, hex or decimal alike", "000255"},
    {"two zeros", "00"},
    {"a decimal fraction", "255.0"},
    {"digits split by a blank", "141 84595"},

    {"two hex codes", "#9370D8 #000000"},
    {"two names", "red blue"},
    {"two names on two lines", "red\nblue"},
    {"two readouts", "255 0"},
    {"a label before a name", "colour: red"},
    {"a name inside a sentence", "I like red a lot"},
    {"a CSS declaration", "color: #9370D8;"},
    {"a name with a full stop", "red."},
    {"a name in quotes", "\"red\""},
    {"an unknown name", "reddish"},
    {"a name with a blank inside", "medium purple"},
    {"half a joined name", "cyan или"},
    {"the joiner alone", "ИЛИ"},
    {"a joined name turned round", "aqua или cyan"},
    {"a joined name with two blanks", "cyan  или aqua"},
    {"a joined name with a Latin joiner", "cyan or aqua"},

    {"rgb with two levels", "rgb(1, 2)"},
    {"rgb with four levels by blanks", "rgb(1 2 3 4)"},
    {"rgb with two alphas", "rgb(1 2 3 / 1 / 1)"},
    {"rgb mixing commas and blanks", "rgb(1, 2 3)"},
    {"rgb with a slash after commas", "rgb(1, 2, 3 / 1)"},
    {"rgb with a comma alpha after blanks", "rgb(1 2 3, 1)"},
    {"rgb with an empty level", "rgb(1,,3)"},
    {"rgb with a trailing comma", "rgb(1, 2, 3,)"},
    {"rgb with a slash and no alpha", "rgb(1 2 3 /)"},
    {"rgb mixing numbers and percentages with commas", "rgb(100%, 0, 0)"},
    {"rgb with a point and no decimals", "rgb(1. 2 3)"},
    {"rgb with a point alone", "rgb(. 2 3)"},
    {"rgb with an angle", "rgb(1deg 2 3)"},
    {"rgb without the closing bracket", "rgb(1, 2, 3"},
    {"rgb with text after it", "rgb(1, 2, 3) red"},
    {"rgb with a blank before the bracket", "rgb (1, 2, 3)"},
    {"rgb empty", "rgb()"},
    {"rgb with an alpha in degrees", "rgb(1 2 3 / 1deg)"},
    {"rgba misspelt", "rgbaa(1, 2, 3)"},
    {"rgb with none in the legacy syntax", "rgb(none, 2, 3)"},
    {"rgb with a point and an exponent alone", "rgb(.e2 0 0)"},
    {"rgb with an exponent without digits", "rgb(1e 0 0)"}, // 1 with the unit "e"
    {"rgb with a comment", "rgb(1 /* red */ 2 3)"},
    {"rgb with calc", "rgb(calc(1) 2 3)"},
    {"rgb with a unit", "rgb(1px 2 3)"},
    {"rgb with five values", "rgb(1 2 3 4 5)"},

    {"hsl without percentages", "hsl(120, 100, 50)"},
    {"hsl with a hue in percent", "hsl(120%, 100%, 50%)"},
    {"hsl with a saturation in degrees", "hsl(120 100deg 50%)"},
    {"hsl with a slash after commas", "hsl(120, 100%, 50% / 1)"},
    {"hsl with two components", "hsl(120 100%)"},
    {"hsl with a hue in an unknown unit", "hsl(120px 100% 50%)"},
    {"hsl with numbers in the legacy syntax", "hsl(120, 100, 50%)"},
    {"hwb with commas", "hwb(120, 30%, 50%)"},
    {"hwb with a hue in percent", "hwb(50% 30% 50%)"},
    {"lab with commas", "lab(50, 20, 30)"},
    {"lab with an angle", "lab(50 20 30deg)"},
    {"lch with its hue in percent", "lch(50 20 30%)"},
    {"oklch with four components", "oklch(0.5 0.1 30 0.5)"},
    {"oklch with a slash and no alpha", "oklch(0.5 0.1 30 /)"},
    {"color without a space", "color(0.5 0.5 0.5)"},
    {"color with an unknown space", "color(profoto-rgb 0.5 0.5 0.5)"},
    {"color with a space of its own", "color(--mine 0.5 0.5 0.5)"},
    {"color with an angle", "color(srgb 0.5 0.5 30deg)"},
    {"color with commas", "color(srgb, 0.5, 0.5, 0.5)"},
    {"color with two components", "color(srgb 0.5 0.5)"},
    {"a relative colour", "rgb(from red r g b)"},
    {"color-mix", "color-mix(in srgb, red, blue)"},
    {"a colour function without its bracket", "oklch"},
    {"currentcolor", "currentcolor"},
    {"a system colour", "canvastext"},

    {"floats past 1", "1.001, 0.5, 0.5"},
    {"floats without a decimal point", "1, 0, 0"},
    {"floats with a point alone", "., 0.5, 0.5"},
    {"floats with a sign", "-0.5, 0.5, 0.5"},
    {"floats with an exponent", "1e-1, 0.5, 0.5"},
    {"two floats", "0.5, 0.5"},
    {"four floats", "0.5, 0.5, 0.5, 0.5"},
    {"floats parted by blanks", "0.5 0.5 0.5"},
    {"floats with a trailing comma", "0.5, 0.5, 0.5,"},
    {"vec3 without its closing bracket", "vec3(0.5, 0.5, 0.5"},
    {"vec4", "vec4(0.5, 0.5, 0.5, 1.0)"},

    {"VB hex of seven digits", "&H1000000&"},
    {"VB hex with two last ampersands", "&H00D87093&&"},
    {"VB hex with nothing in it", "&H&"},
    {"VB hex with a sign", "&H-1&"},
    {"VB octal", "&O777&"},
    {"Delphi hex of eight digits", "$FFFFFFFF"},
    {"Delphi hex with a last ampersand", "$00D87093&"},
    {"Delphi sign alone", "$"},
    {"C hex of seven digits", "0x01000000"},
    {"C hex with a last ampersand", "0x00D87093&"},
    {"C hex prefix alone", "0x"},
    {"C hex with a letter past f", "0xG"},
    {"C hex with a blank inside", "0x 255"},
    {"C hex with a fraction", "0x1.5"},
};

// Each fill keeps a different scan busy: 'a' is both a letter and a hex digit, '1' is a digit in
// decimal and in hex, and blanks have to be passed over from both ends to reach "red". A number
// built up from the '1' row without a bound would overflow any built-in integer type long before
// the end. The first two rows have an empty middle and so are exactly 100000 bytes. Keep the count
// of a new row even, or its text comes out one byte shorter than the count says.
inline constexpr LongText kLongTexts[] = {
    {"a hundred thousand letters", 100000, 'a', ""},
    {"a hundred thousand digits", 100000, '1', ""},
    {"a colour in a hundred thousand blanks", 100000, ' ', "red"},
};

} // namespace paste_cases
