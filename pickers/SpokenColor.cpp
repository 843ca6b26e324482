/*
 * Looks the value up in the colour name table and falls back to the hex code.
 */
#include "SpokenColor.h"

#include "PickerTexts.h"
#include "color/ColorNameTable.h"
#include "color/ColorText.h"

namespace pickers {

QString spokenColor(color::ColorValue value) {
    QString code = QString::fromStdString(color::hexCode(value, color::LetterCase::Upper));
    const color::NamedColor* named = color::findNamedColor(value);
    if (named == nullptr)
        return code;
    // One arg() call fills both places, so a percent sign in the name is never taken for a place.
    return texts::translated(texts::kNamedColor).arg(QString::fromUtf8(named->name), code);
}

} // namespace pickers
