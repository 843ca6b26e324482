#pragma once

#include "ColorValue.h"

#include <optional>
#include <string_view>

namespace color {

// The colour that a pasted text holds, or nothing when it holds no colour, or more than one.
// The text is UTF-8; blanks and line breaks (ASCII white space) around it are ignored, letter
// case never matters (Cyrillic letters included). It is understood as, in this order:
//
// - "#" and 6 or 3 hex digits: "#9370D8", "#97D" (each of the 3 digits doubled: #9977DD);
// - the decimal readout, digits only, 0 to 16777215: "14184595". A copied readout never starts
//   with a zero, so a number with a leading zero ("0255", "000255") is refused: it is as likely
//   a hex code that lost its "#" as a number;
// - a colour name: any name of the colour name table, either half of a joined one ("cyan",
//   "aqua", "magenta", "fuchsia", as the named-colour list shows them) or the CSS names the
//   table lacks or spells otherwise (CssOnlyColorNames.h), each with its value there;
// - CSS "rgb(147, 112, 216)" or "rgb(147 112 216)": three whole numbers 0..255 of one to three
//   digits, separated by commas or by blanks alone (one kind throughout), blanks optional
//   around them;
// - 6 or 3 hex digits without "#", which then need a letter a-f among them ("9370d8", "97D"):
//   digits alone are the decimal readout above, so "255" pasted back is 255 again.
//
// Anything else gives nothing: bytes that are not UTF-8, NUL bytes, a sign, a text longer than
// 4096 bytes (no colour is near that long, and a pasted document is refused unread), two
// colours, or a colour with other text around it.
std::optional<ColorValue> colorFromText(std::string_view text);

} // namespace color
