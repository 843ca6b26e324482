#pragma once

#include "CopyAsEntries.h"
#include "color/Contrast.h"

#include <QList>
#include <QString>

#include <vector>

// The entries of the "copy as" menu that tell how colours contrast, by WCAG's ratio: its first
// line, of the colour on show against white and black, and the colours shown since start, each
// against the colour on show.
namespace output {

// A ratio as the menu tells it: "4.53 : 1 (AA)", or the ratio alone where it reaches no level.
QString contrastSaid(color::Contrast contrast);

// "Контраст: с белым 3.78 : 1 (AA крупный) · с чёрным 5.54 : 1 (AA)".
QString contrastLine(color::ColorValue shown);

// One colour shown since start.
struct RecentEntry {
    color::ColorValue value = 0;
    QString code;     // its hex code, in the letter case of the colour on show
    QString contrast; // what it says of the ratio with the colour on show
};

// An entry for each of the colours, in their order.
std::vector<RecentEntry> recentEntries(const QList<color::ColorValue>& recent,
                                       const CopyAsColor& shown);

} // namespace output
