/*
 * Builds the menu's entries as plain data, and whether shownName is empty decides their shape. A
 * colour without a name gets a nearestName entry and no Name form, and a named one the reverse.
 */
#include "CopyAsEntries.h"

#include "OutputTexts.h"
#include "color/ColorForms.h"
#include "color/NearestNamedColor.h"

namespace output {

namespace {

CopyAsEntry nearestNameEntry(color::ColorValue value) {
    const color::NearestName nearest = color::nearestNamedColor(value);
    const QString name = QString::fromUtf8(nearest.named->name);
    // The difference is rounded to one decimal, so 2.34 shows as 2.3; choosing the entry copies
    // the name alone.
    return {texts::translated(texts::kNearestName)
                .arg(name, QString::number(nearest.difference, 'f', 1)),
            {},
            name};
}

} // namespace

CopyAsEntries copyAsEntries(const CopyAsColor& shown) {
    CopyAsEntries entries;
    // The name box shows a name exactly where the colour has one in the table.
    const bool named = !shown.shownName.isEmpty();
    if (!named)
        entries.nearestName = nearestNameEntry(shown.value);
    for (const color::ColorFormEntry& form : color::kColorForms) {
        if (form.form == color::ColorForm::Name && !named)
            continue;
        // The name comes from shownName, not colorInForm, so that what is copied matches the name
        // box.
        const QString text =
            form.form == color::ColorForm::Name
                ? shown.shownName
                : QString::fromUtf8(color::colorInForm(form.form, shown.value, shown.letterCase));
        entries.forms.push_back({text, texts::formLabel(form.form), text});
    }
    return entries;
}

} // namespace output
