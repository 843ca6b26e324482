#pragma once

#include "ColorValue.h"

#include <cstddef>
#include <string_view>

namespace color {

// What a pasted text holds.
enum class PasteOutcome {
    Color,       // one opaque colour
    Translucent, // one colour that is not fully opaque, which the program cannot show as it is
    NoColor,     // no colour, or more than one
};

struct PastedColor {
    PasteOutcome outcome = PasteOutcome::NoColor;
    ColorValue value = kBlack; // the colour, where the outcome is Color; kBlack otherwise

    friend bool operator==(const PastedColor&, const PastedColor&) = default;
};

// The colour that a pasted text holds. The text is UTF-8; blanks and line breaks (ASCII white
// space) around it are ignored, letter case never matters (Cyrillic letters included). It is
// understood as, in this order:
//
// - "#" and 6 or 3 hex digits: "#9370D8", "#97D" (each of the 3 digits doubled: #9977DD); or 8
//   or 4, the last pair or digit an alpha: "#9370D8FF", "#97DF";
// - the decimal readout, digits only, 0 to 16777215: "14184595". A copied readout never starts
//   with a zero, so a number with a leading zero ("0255", "000255") is refused: it is as likely
//   a hex code that lost its "#" as a number;
// - a colour name: any name of the colour name table, either half of a joined one ("cyan",
//   "aqua", "magenta", "fuchsia", as the named-colour list shows them) or the CSS names the
//   table lacks or spells otherwise (CssOnlyColorNames.h), each with its value there;
// - CSS rgb(), rgba(), hsl() and hsla(), as CSS Color 4 writes them (CssColorFunctions.h):
//   "rgb(147, 112, 216)", "rgb(147 112 216 / 100%)", "hsl(260deg 57% 64%)";
// - the Windows colour number in hex, blue first as the number has it: "&H00D87093&" (the last
//   "&" may be left out), "$00D87093", "0x00D87093", with at most six digits after leading zeros;
// - 6 or 3 hex digits without "#", which then need a letter a-f among them ("9370d8", "97D"):
//   digits alone are the decimal readout above, so "255" pasted back is 255 again.
//
// A colour whose alpha is not fully opaque (1, 100%, F or FF) is Translucent. Anything else is
// NoColor: bytes that are not UTF-8, NUL bytes, a sign, a text longer than kLongestPastedText
// (no colour is near that long, and a pasted document is refused unread), two colours, a colour
// with other text around it, or a level, a percentage or an alpha out of its range.
PastedColor colorFromText(std::string_view text);

// The longest text, in bytes, that colorFromText() reads.
inline constexpr std::size_t kLongestPastedText = 4096;

} // namespace color
