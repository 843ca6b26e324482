/*
 * Turns a hand drawn in text into a mouse cursor. Compile-time checks hold the drawing to its size
 * and the hot spot to the fingertip; linkCursorImage maps each character through pixelOf to an
 * ARGB pixel, and makeLinkCursor joins that image with the hot spot. A change to the drawing that
 * moves the fingertip needs kHotSpotX and kHotSpotY changed with it.
 */
#include "LinkCursor.h"

#include <QPixmap>

#include <array>
#include <string_view>

namespace about {
namespace {

// The hand, one string a row: '.' transparent, 'X' black outline, 'o' white fill.
constexpr int kSide = 32;
// clang-format off
constexpr std::array<std::string_view, kSide> kHand = {
    "................................",
    "...........XXX..................",
    "..........XoooX.................",
    "..........XoooX.................",
    "..........XoooX.................",
    "..........XoooX.................",
    "..........XoooX.................",
    "..........XoooX.................",
    "..........XoooXXXX..............",
    "..........XoooXoooX.............",
    "..........XoooXoooXXXX..........",
    "..........XoooXoooXoooX.........",
    "..........XoooXoooXoooX.........",
    "..........XoooXoooXoooXXXX......",
    "..........XoooXoooXoooXoooX.....",
    "....XXX...XoooXoooXoooXoooX.....",
    "...XoooX..XoooXoooXoooXoooX.....",
    "...XooooX.XoooooooooooooooX.....",
    "....XooooXXoooooooooooooooX.....",
    ".....XooooooooooooooooooooX.....",
    "......XoooooooooooooooooooX.....",
    ".......XooooooooooooooooooX.....",
    "........XoooooooooooooooooX.....",
    ".........XoooooooooooooooX......",
    "..........XooooooooooooooX......",
    "..........XooooooooooooooX......",
    "..........XooooooooooooooX......",
    "..........XXXXXXXXXXXXXXXX......",
    "................................",
    "................................",
    "................................",
    "................................",
};
// clang-format on

// The tip of the index finger: the topmost black pixel of its outline.
constexpr int kHotSpotX = 12;
// Row and column count from 0 in kHand: row 1 has its outline in columns 11 to 13, and 12 is the
// middle one.
constexpr int kHotSpotY = 1;

constexpr QRgb kOutline = qRgba(0, 0, 0, 255);
constexpr QRgb kFill = qRgba(255, 255, 255, 255);
constexpr QRgb kClear = qRgba(0, 0, 0, 0);

// A missing row is caught too: std::array fills it with an empty view, whose size 0 differs from
// 32.
constexpr bool handIsSquare() {
    for (std::string_view row : kHand)
        if (row.size() != kSide)
            return false;
    return true;
}
static_assert(handIsSquare(), "every row of the hand has one character a pixel");
static_assert(kHand[kHotSpotY][kHotSpotX] == 'X', "the hot spot lies on the outline");
static_assert(kHand[kHotSpotY - 1][kHotSpotX] == '.', "nothing lies above the fingertip");

QRgb pixelOf(char c) {
    switch (c) {
    case 'X':
        return kOutline;
    case 'o':
        return kFill;
    default:
        return kClear;
    }
}

} // namespace

QImage linkCursorImage() {
    QImage image(kSide, kSide, QImage::Format_ARGB32);
    // Every pixel has to be written, as a new QImage starts with undefined contents; kHand is
    // indexed row first, while setPixel takes x first.
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            image.setPixel(x, y, pixelOf(kHand[y][x]));
    return image;
}

QCursor makeLinkCursor() {
    return QCursor(QPixmap::fromImage(linkCursorImage()), kHotSpotX, kHotSpotY);
}

} // namespace about
