/*
 * Parses a template into a list of pieces once and then writes colours through it.
 * ColorTemplate::read scans from left to right, gathering literal text until a field interrupts
 * it, and stops at the first error with a message in place of a template. fill walks the pieces in
 * order, copying literals and asking fieldText for the rest; it has no errors to report, because
 * read has already refused unknown names.
 */
#include "ColorTemplate.h"

#include "ColorForms.h"
#include "FixedDecimals.h"
#include "Hsl.h"
#include "SrgbLevels.h"

#include <algorithm>
#include <utility>

namespace color {

namespace {

std::optional<TemplateField> fieldNamed(std::string_view name) {
    // The match is exact and case-sensitive, so neither "R" nor " r" names a field.
    const auto* entry =
        std::find_if(kTemplateFields.begin(), kTemplateFields.end(),
                     [name](const TemplateFieldEntry& e) { return e.name == name; });
    if (entry == kTemplateFields.end())
        return std::nullopt;
    return entry->field;
}

// A level as a fraction of the whole, as the form of three numbers from 0 to 1 writes it.
std::string fractionText(double fraction) {
    return fixedDecimals(fraction, kFloatDecimals);
}

} // namespace

std::string fieldText(TemplateField field, ColorValue value, LetterCase letterCase) {
    switch (field) {
    case TemplateField::Red:
        return decimalText(redOf(value));
    case TemplateField::Green:
        return decimalText(greenOf(value));
    case TemplateField::Blue:
        return decimalText(blueOf(value));
    case TemplateField::RedFraction:
        return fractionText(srgbOfColor(value)[0]);
    case TemplateField::GreenFraction:
        return fractionText(srgbOfColor(value)[1]);
    case TemplateField::BlueFraction:
        return fractionText(srgbOfColor(value)[2]);
    case TemplateField::HexDigits:
        return colorInForm(ColorForm::HexDigits, value, letterCase);
    case TemplateField::Decimal:
        return colorInForm(ColorForm::Decimal, value, letterCase);
    case TemplateField::Hue:
        return decimalText(wholeHslOf(value).hue);
    case TemplateField::Saturation:
        return decimalText(wholeHslOf(value).saturation);
    case TemplateField::Lightness:
        return decimalText(wholeHslOf(value).lightness);
    case TemplateField::Name:
        return colorInForm(ColorForm::Name, value, letterCase);
    }
    // Reached only by a value that is no enumerator.
    return {};
}

ColorTemplate::Reading ColorTemplate::read(std::string_view text) {
    ColorTemplate read;
    std::string literal;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        const bool doubled = at + 1 < text.size() && text[at + 1] == c;
        // Doubled braces are tested before single ones, so "{{{r}}}" is read as a literal "{", the
        // field r and a literal "}".
        if ((c == '{' || c == '}') && doubled) {
            literal += c;
            ++at;
            continue;
        }
        // The message counts positions from 1: for "a}b" it says 2.
        if (c == '}')
            return {std::nullopt, "a lone '}' at " + decimalText(static_cast<int>(at) + 1) +
                                      ": write '}}' for a brace"};
        if (c != '{') {
            literal += c;
            continue;
        }
        const std::size_t close = text.find('}', at + 1);
        if (close == std::string_view::npos)
            return {std::nullopt, "the field '" + std::string(text.substr(at)) +
                                      "' is not closed with '}': write '{{' for a brace"};
        // For "{r}" at the start, at is 0 and close is 2, which leaves one character. The empty
        // name of "{}" is looked up too and refused as unknown.
        const std::string_view name = text.substr(at + 1, close - at - 1);
        const std::optional<TemplateField> field = fieldNamed(name);
        if (!field)
            return {std::nullopt, "unknown field '{" + std::string(name) + "}'"};
        // std::exchange empties the literal for the text after the field; an empty literal makes
        // no piece.
        if (!literal.empty())
            read.m_pieces.push_back({std::exchange(literal, {}), std::nullopt});
        read.m_pieces.push_back({{}, field});
        // The loop's own ++at then steps past the closing brace.
        at = close;
    }
    if (!literal.empty())
        read.m_pieces.push_back({std::move(literal), std::nullopt});
    return {std::move(read), {}};
}

std::string ColorTemplate::fill(ColorValue value, LetterCase letterCase) const {
    std::string text;
    // An empty template has no pieces and gives an empty string.
    for (const Piece& piece : m_pieces)
        text += piece.field ? fieldText(*piece.field, value, letterCase) : piece.text;
    return text;
}

} // namespace color
