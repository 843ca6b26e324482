#pragma once

#include "color/ColorText.h"
#include "color/ColorValue.h"

#include <QString>

#include <optional>
#include <vector>

namespace output {

// The colour on show, as the "copy as" menu writes it.
struct CopyAsColor {
    color::ColorValue value = 0;
    color::LetterCase letterCase = color::LetterCase::Upper; // of every hex digit
    QString shownName; // as the name box shows it; empty where the colour has no name
};

// One entry of the menu.
struct CopyAsEntry {
    QString text;   // the colour in its form, or what it says of the nearest name
    QString label;  // where the form is written ("VB/VBA"); empty for the nearest name
    QString copied; // what choosing it puts on the clipboard
};

struct CopyAsEntries {
    // Where the colour has no name: the named colour that looks nearest, with how near, copying
    // its name as the name box shows it for that colour.
    std::optional<CopyAsEntry> nearestName;
    // The colour in every form of color::kColorForms, in their order; the name only where the
    // colour has one, as the name box shows it (the list entry's own text after a list pick).
    std::vector<CopyAsEntry> forms;
};

CopyAsEntries copyAsEntries(const CopyAsColor& shown);

} // namespace output
