// Feeds color::colorFromText with texts that libFuzzer makes, under AddressSanitizer and UBSan,
// and checks what must hold for every text: a colour lies in the range and reads back from its
// decimal readout and from one of the copy menu's exact forms, blanks around a text and the case
// of its letters change nothing, and nothing but a colour carries a value or lies outside sRGB.
#include "color/ColorForms.h"
#include "color/ColorFromText.h"
#include "color/ColorText.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void check(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "colorFromText: %s\n", what);
        std::abort();
    }
}

std::string asciiUpperCased(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

// The forms that name every colour exactly: all but hsl() in whole degrees and percents, the hex
// digits without "#" (digits alone are the decimal readout) and the name.
bool namesEveryColourExactly(color::ColorForm form) {
    return form != color::ColorForm::CssHsl && form != color::ColorForm::HexDigits &&
           form != color::ColorForm::Name;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const color::PastedColor pasted = color::colorFromText(text);

    if (pasted.outcome == color::PasteOutcome::Color) {
        check(pasted.value >= color::kBlack && pasted.value <= color::kWhite,
              "a colour out of the range");
        const color::PastedColor readBack{color::PasteOutcome::Color, pasted.value};
        check(color::colorFromText(color::decimalText(pasted.value)) == readBack,
              "a colour that its decimal readout does not give back");
        // One form a text, so that the fuzzer keeps its pace: the one the value picks.
        const color::ColorForm form =
            color::kColorForms[std::size_t(pasted.value) % color::kColorForms.size()].form;
        if (namesEveryColourExactly(form))
            check(color::colorFromText(
                      color::colorInForm(form, pasted.value, color::LetterCase::Lower)) == readBack,
                  "a colour that a form of the copy menu does not give back");
    } else {
        check(pasted.value == color::kBlack && !pasted.outOfGamut,
              "a value or a gamut without a colour");
    }
    check(color::colorFromText(asciiUpperCased(text)) == pasted, "letter case changed the outcome");
    // Blanks around the text, as long as they leave it within the longest text read.
    if (size + 2 <= color::kLongestPastedText)
        check(color::colorFromText(" " + std::string(text) + "\n") == pasted,
              "blanks around the text changed the outcome");
    return 0;
}
