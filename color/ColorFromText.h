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
    // The colour lay outside sRGB, the colours a screen shows, so far that its levels show it:
    // the value is the nearest colour inside, as CSS Color 4's gamut mapping gives it.
    bool outOfGamut = false;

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
//   table lacks or spells otherwise (CssOnlyColorNames.h), each with its value there, so that
//   all 148 of CSS's names are read; "transparent" is Translucent, and "currentcolor" and the
//   system colours, which name no colour of their own, are NoColor;
// - three numbers from 0 to 1 with decimal points, alone or in vec3() (FloatTriple.h):
//   "0.576, 0.439, 0.847", "vec3(0.576, 0.439, 0.847)";
// - every CSS Color 4 colour function, read as CSS reads it (CssColorFunctions.h):
//   "rgb(147, 112, 216)", "rgb(147 112 216 / 100%)", "hsl(260deg 57% 64%)",
//   "oklch(63.7% 0.237 25.3)", "color(display-p3 0.58 0.44 0.83)", and the WinAPI macro
//   "RGB(147, 112, 216)", which is rgb() in capitals; a colour outside sRGB is brought into it;
// - the Windows colour number in hex, blue first as the number has it: "&H00D87093&" (the last
//   "&" may be left out), "$00D87093", "0x00D87093", with at most six digits after leading zeros;
// - 6 or 3 hex digits without "#", which then need a letter a-f among them ("9370d8", "97D"):
//   digits alone are the decimal readout above, so "255" pasted back is 255 again.
//
// A colour whose alpha is not fully opaque (1, 100%, F or FF) is Translucent. Anything else is
// NoColor: bytes that are not UTF-8, NUL bytes, a sign outside a CSS function, a text longer than
// kLongestPastedText (no colour is near that long, and a pasted document is refused unread), two
// colours, a colour with other text around it, or a number out of its range in a form that is
// not CSS's (the decimal readout, the Windows numbers, the 0 to 1 numbers): CSS clamps its own.
PastedColor colorFromText(std::string_view text);

// The longest text, in bytes, that colorFromText() reads.
inline constexpr std::size_t kLongestPastedText = 4096;

} // namespace color
