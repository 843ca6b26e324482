#pragma once

#include <QPoint>
#include <QString>

#include <vector>

// The rules the reference model computes its expectations with, written out here on their own:
// the model calls nothing of the program under test.
namespace reference {

inline constexpr int kLevelMax = 255;
inline constexpr int kWhite = 16777215;
inline constexpr int kTwipsPerPixel = 15;
// Each click area of the swatch grid is a square this many twips on a side.
inline constexpr int kSwatchAreaTwips = 195;

constexpr int compose(int red, int green, int blue) {
    return red + 256 * green + 65536 * blue;
}

constexpr int redOf(int value) {
    return value % 256;
}

constexpr int greenOf(int value) {
    return value / 256 % 256;
}

constexpr int blueOf(int value) {
    return value / 65536;
}

// Two upper-case hex digits, "00" to "FF".
QString hexPair(int level);

// "#" and the three pairs, turned wholly to upper or to lower case.
QString hexCode(const QString& red, const QString& green, const QString& blue, bool upperCase);

// Decimal digits without a leading blank or zeros.
QString decimalText(int number);

// The table's name of a colour, or an empty text where the table has none.
QString nameOf(int value);

// The colour of swatch click area n, 1 to 140: the table's entries in order, then white.
int swatchColour(int number);

// The list's entries: the text shown and the colour it picks.
QString listText(int row);
int listDatum(int row);
inline constexpr int kListRows = 138;

// The click areas over a pixel of the swatch grid's drawing area, by number; none for the
// pixels that no area covers, two where neighbouring areas overlap.
std::vector<int> swatchAreasAt(QPoint pixel);

} // namespace reference
