/*
 * Builds the texts that the paste is timed on and picks out those the reference can scan. For each
 * named colour pasteMix gathers the copy menu's forms in both letter cases, then the results of
 * otherForms and spaceFormsOf, and shuffles the whole list once at the end. rgbFunctionsOf filters
 * a finished mix, so its texts keep the shuffled order.
 */
#include "PasteMix.h"

#include "SpaceForms.h"
#include "color/ColorForms.h"
#include "color/ColorNameTable.h"
#include "color/Hsl.h"

#include <algorithm>
#include <random>

namespace {

std::string number(int value) {
    return std::to_string(value);
}

// A level as a percentage to a tenth: "57.6%".
std::string tenthsOfAPercent(int level) {
    // Integer division cuts off what lies beyond the tenths instead of rounding: level 147 gives
    // 147000 / 255 = 576, written 57.6%, and level 255 gives 1000, written 100.0%.
    const int tenths = level * 1000 / 255;
    return number(tenths / 10) + "." + number(tenths % 10) + "%";
}

// The forms the copy menu does not write: alphas, percentages, angles, the shorter VB hex.
std::vector<std::string> otherForms(color::ColorValue value) {
    const int red = color::redOf(value);
    const int green = color::greenOf(value);
    const int blue = color::blueOf(value);
    const std::string levels = number(red) + " " + number(green) + " " + number(blue);
    // Whole degrees and percentages have fewer combinations than there are 24-bit colours, so the
    // hsl texts may stand for a close neighbour of the value.
    const color::WholeHsl hsl = color::wholeHslOf(value);
    const std::string hue = number(hsl.hue);
    const std::string percents =
        ", " + number(hsl.saturation) + "%, " + number(hsl.lightness) + "%";
    // Each alpha is full, whether written 1, 100% or FF, so the text still stands for an opaque
    // colour.
    return {
        "rgb(" + levels + " / 1)",
        "rgba(" + number(red) + ", " + number(green) + ", " + number(blue) + ", 1)",
        "rgb(" + tenthsOfAPercent(red) + " " + tenthsOfAPercent(green) + " " +
            tenthsOfAPercent(blue) + ")",
        "hsl(" + hue + "deg" + percents + ")",
        "hsla(" + hue + percents + ", 100%)",
        color::colorInForm(color::ColorForm::HexCode, value, color::LetterCase::Upper) + "FF",
        "&H" + color::colorInForm(color::ColorForm::VbHex, value, color::LetterCase::Upper)
                   .substr(2, 8),
    };
}

} // namespace

std::vector<std::string> pasteMix() {
    constexpr std::mt19937::result_type kSeed = 20250;
    std::vector<std::string> texts;
    for (const color::NamedColor& named : color::ColorNameTable) {
        for (const color::ColorFormEntry& entry : color::kColorForms) {
            for (const color::LetterCase letterCase :
                 {color::LetterCase::Upper, color::LetterCase::Lower}) {
                std::string text = color::colorInForm(entry.form, named.value, letterCase);
                // Hex digits without "#" and without a letter are the decimal readout.
                if (entry.form != color::ColorForm::HexDigits ||
                    text.find_first_not_of("0123456789") != std::string::npos)
                    texts.push_back(std::move(text));
            }
        }
        for (std::string& text : otherForms(named.value))
            texts.push_back(std::move(text));
        for (std::string& text : spaceFormsOf(named.value))
            texts.push_back(std::move(text));
    }
    // The standard fixes the numbers mt19937 yields for a seed but not how std::shuffle uses them,
    // so another standard library may give another order.
    std::mt19937 generator(kSeed);
    std::shuffle(texts.begin(), texts.end(), generator);
    return texts;
}

std::vector<std::string> rgbFunctionsOf(const std::vector<std::string>& mix) {
    std::vector<std::string> functions;
    std::copy_if(mix.begin(), mix.end(), std::back_inserter(functions),
                 [](const std::string& text) {
                     // The comma keeps out the space-separated forms, where the reference's scan
                     // would stop after the first number; rgba( fails the prefix test.
                     return text.starts_with("rgb(") && text.find(',') != std::string::npos;
                 });
    return functions;
}
