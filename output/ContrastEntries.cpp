/*
 * Words contrast ratios for the menu. The line against white and black and the recent colours'
 * entries both go through contrastWith, which measures a pair and passes the result to
 * contrastSaid, so a ratio reads alike in both places.
 */
#include "ContrastEntries.h"

#include "OutputTexts.h"
#include "color/ColorText.h"

#include <algorithm>

namespace output {

namespace {

QString contrastWith(color::ColorValue first, color::ColorValue second) {
    return contrastSaid(color::contrastOf(first, second));
}

} // namespace

QString contrastSaid(color::Contrast contrast) {
    QString ratio = QString::fromLatin1(color::contrastText(contrast));
    const color::ContrastLevel level = color::levelOf(contrast);
    const auto* marked =
        std::find_if(texts::kLevelLabels.begin(), texts::kLevelLabels.end(),
                     [level](const texts::LevelLabel& label) { return label.level == level; });
    if (marked == texts::kLevelLabels.end())
        return ratio;
    // Both values go into one arg() call, so a "%1" inside the first could not be taken for a
    // placeholder by the second.
    return texts::translated(texts::kRatioAtLevel).arg(ratio, texts::translated(marked->label));
}

QString contrastLine(color::ColorValue shown) {
    return texts::translated(texts::kContrastLine)
        .arg(contrastWith(shown, color::kWhite), contrastWith(shown, color::kBlack));
}

std::vector<RecentEntry> recentEntries(const QList<color::ColorValue>& recent,
                                       const CopyAsColor& shown) {
    std::vector<RecentEntry> entries;
    entries.reserve(std::size_t(recent.size()));
    // Nothing is filtered or merged: the colour on show, if it is among the recent ones, gets an
    // entry too, with a ratio of 1.
    for (const color::ColorValue value : recent)
        entries.push_back(
            {value, QString::fromLatin1(color::hexCode(value, shown.letterCase)),
             texts::translated(texts::kRecentContrast).arg(contrastWith(value, shown.value))});
    return entries;
}

} // namespace output
