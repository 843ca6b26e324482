#pragma once

#include "ColorText.h"
#include "ColorValue.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A colour written through a template of the user's own: text in which fields in braces stand
// for the colour's levels and forms, "{r}, {g}, {b}" or "#{hex}". "{{" and "}}" stand for a
// brace.
namespace color {

enum class TemplateField {
    Red,           // 0..255
    Green,         // 0..255
    Blue,          // 0..255
    RedFraction,   // 0..1, as the form of three numbers from 0 to 1 writes it: 0.576
    GreenFraction, // 0..1, three decimals
    BlueFraction,  // 0..1, three decimals
    HexDigits,     // six digits without #, in the letter case chosen
    Decimal,       // the decimal readout
    Hue,           // whole degrees, as CSS hsl() writes it
    Saturation,    // whole percents
    Lightness,     // whole percents
    Name,          // the table's name, empty where the colour has none
};

struct TemplateFieldEntry {
    TemplateField field;
    std::string_view name; // what stands between the braces
};

inline constexpr std::array<TemplateFieldEntry, 12> kTemplateFields{{
    {TemplateField::Red, "r"},
    {TemplateField::Green, "g"},
    {TemplateField::Blue, "b"},
    {TemplateField::RedFraction, "rf"},
    {TemplateField::GreenFraction, "gf"},
    {TemplateField::BlueFraction, "bf"},
    {TemplateField::HexDigits, "hex"},
    {TemplateField::Decimal, "decimal"},
    {TemplateField::Hue, "h"},
    {TemplateField::Saturation, "s"},
    {TemplateField::Lightness, "l"},
    {TemplateField::Name, "name"},
}};

// What a field writes for a colour, its hex digits in the letter case given.
std::string fieldText(TemplateField field, ColorValue value, LetterCase letterCase);

class ColorTemplate {
public:
    // A template read, or why it cannot be: the error names the field or the brace at fault.
    struct Reading;

    static Reading read(std::string_view text);

    // The colour written through the template, its hex digits in the letter case given.
    std::string fill(ColorValue value, LetterCase letterCase) const;

private:
    // Literal text, or a field.
    struct Piece {
        std::string text;
        std::optional<TemplateField> field;
    };

    std::vector<Piece> m_pieces;
};

struct ColorTemplate::Reading {
    std::optional<ColorTemplate> colorTemplate;
    std::string error; // empty where the template was read
};

// Whether a text given where a form's name is expected is a template: it holds a brace that opens.
constexpr bool isTemplate(std::string_view text) {
    return text.find('{') != std::string_view::npos;
}

} // namespace color
