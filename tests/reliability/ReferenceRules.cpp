/*
 * Turns colours into texts and looks them up in the fixed tables, keeping no state between calls.
 * Names, swatch colours and list entries all go back to one colour table, which the list reaches
 * through its texts.
 */
#include "ReferenceRules.h"

#include "ReferenceTables.h"

#include <QStringList>

namespace reference {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";
constexpr char kJoinedNames[] = " или ";

// The names a table entry carries: one, or two joined by "или".
QStringList namesCarried(const NamedColour& entry) {
    return QString::fromUtf8(entry.name).split(QString::fromUtf8(kJoinedNames));
}

} // namespace

QString hexPair(int level) {
    QString pair;
    // A level from 0 to 255 keeps both indexes within the sixteen digits: 147 gives 9 and 3, so
    // "93".
    pair += QLatin1Char(kHexDigits[level / 16]);
    pair += QLatin1Char(kHexDigits[level % 16]);
    return pair;
}

QString hexCode(const QString& red, const QString& green, const QString& blue, bool upperCase) {
    const QString joined = QLatin1Char('#') + red + green + blue;
    return upperCase ? joined.toUpper() : joined.toLower();
}

QString decimalText(int number) {
    if (number == 0)
        return QStringLiteral("0");
    QString digits;
    for (; number > 0; number /= 10)
        digits.prepend(QLatin1Char(char('0' + number % 10)));
    return digits;
}

QString nameOf(int value) {
    for (const NamedColour& entry : kNamedColours)
        if (entry.value == value)
            return QString::fromUtf8(entry.name);
    return {};
}

int swatchColour(int number) {
    // The table's 138 entries serve areas 1 to 138; 139 and 140 are white.
    return number <= int(kNamedColours.size()) ? kNamedColours[std::size_t(number - 1)].value
                                               : kWhite;
}

QString listText(int row) {
    return QString::fromLatin1(kListTexts[std::size_t(row)]);
}

int listDatum(int row) {
    // Lower case matches the table's spelling, and a joined entry answers to either name:
    // "Fuchsia" finds 16711935.
    const QString wanted = listText(row).toLower();
    for (const NamedColour& entry : kNamedColours)
        if (namesCarried(entry).contains(wanted))
            return entry.value;
    return -1;
}

std::vector<int> swatchAreasAt(QPoint pixel) {
    std::vector<int> areas;
    // An area is 13 pixels a side. Areas 1 and 2 start at rows -1 and 11, so pixel (0, 11) lies in
    // both and gives {1, 2}, in ascending order.
    const int size = kSwatchAreaTwips / kTwipsPerPixel;
    for (std::size_t i = 0; i < kSwatchAreaPlaces.size(); ++i) {
        const int left = kSwatchAreaPlaces[i].left / kTwipsPerPixel;
        const int top = kSwatchAreaPlaces[i].top / kTwipsPerPixel;
        if (pixel.x() >= left && pixel.x() < left + size && pixel.y() >= top &&
            pixel.y() < top + size)
            areas.push_back(int(i) + 1);
    }
    return areas;
}

} // namespace reference
