// The palette cursor is drawn from one arrowhead, the top-left one, kept as a table of black
// and white runs per row. The other three are its mirror images about column 15, about row 15
// and about both, so all four point at the hot spot (15, 15). The hot-spot pixel inverts the
// screen so that the picked pixel stays visible under any colour; where the platform cannot
// invert, it is drawn mid grey instead.

#include "pickers/PaletteCursor.h"

#include <QGuiApplication>
#include <QPixmap>

#include <algorithm>
#include <array>
#include <cstddef>

namespace pickers {

namespace {

enum class CursorPixel { Transparent, Black, White, Inverted };

using CursorPicture = std::array<std::array<CursorPixel, kPaletteCursorSize>, kPaletteCursorSize>;

// Columns first to last; an empty run has last < first.
struct Run {
    int first;
    int last;
};

constexpr Run kNoRun{0, -1};

struct ArrowheadRow {
    int row;
    Run black;
    Run moreBlack;
    Run white;
};

// The top-left arrowhead, pointing down and right at the centre.
constexpr std::array<ArrowheadRow, 9> kTopLeftArrowhead{{
    {5, {8, 8}, kNoRun, kNoRun},
    {6, {8, 9}, kNoRun, kNoRun},
    {7, {8, 8}, {10, 10}, {9, 9}},
    {8, {5, 8}, {11, 11}, {9, 10}},
    {9, {6, 6}, {12, 12}, {7, 11}},
    {10, {7, 7}, {13, 13}, {8, 12}},
    {11, {8, 8}, {13, 13}, {9, 12}},
    {12, {9, 9}, {13, 13}, {10, 12}},
    {13, {10, 13}, kNoRun, kNoRun},
}};

constexpr int kCentre = 15;

constexpr int mirrored(int coordinate) {
    return 2 * kCentre - coordinate;
}

void paintRun(CursorPicture& picture, int row, Run run, CursorPixel pixel) {
    for (int column = run.first; column <= run.last; ++column) {
        picture[row][column] = pixel;
        picture[row][mirrored(column)] = pixel;
        picture[mirrored(row)][column] = pixel;
        picture[mirrored(row)][mirrored(column)] = pixel;
    }
}

CursorPicture cursorPicture() {
    CursorPicture picture{};
    for (const ArrowheadRow& row : kTopLeftArrowhead) {
        paintRun(picture, row.row, row.black, CursorPixel::Black);
        paintRun(picture, row.row, row.moreBlack, CursorPixel::Black);
        paintRun(picture, row.row, row.white, CursorPixel::White);
    }
    picture[kCentre][kCentre] = CursorPixel::Inverted;
    return picture;
}

// A bitmap with bit 1 (Qt::color1) wherever the pixel is one of the two given kinds.
QBitmap plane(CursorPixel one, CursorPixel other) {
    QImage image(kPaletteCursorSize, kPaletteCursorSize, QImage::Format_MonoLSB);
    image.setColor(0, QColor(Qt::color0).rgb());
    image.setColor(1, QColor(Qt::color1).rgb());
    const CursorPicture picture = cursorPicture();
    for (int y = 0; y < kPaletteCursorSize; ++y) {
        for (int x = 0; x < kPaletteCursorSize; ++x) {
            const CursorPixel pixel = picture[y][x];
            image.setPixel(x, y, pixel == one || pixel == other ? 1 : 0);
        }
    }
    return QBitmap::fromImage(image);
}

// The Qt platforms whose cursors invert the screen where the bitmap is set and the mask is not.
constexpr std::array<QStringView, 2> kInvertingPlatforms{u"xcb", u"windows"};

// The colour of each kind of pixel in the picture, in the order of CursorPixel.
constexpr std::array<QRgb, 4> kPictureColours{
    qRgba(0, 0, 0, 0),                    // Transparent
    qRgb(0, 0, 0),                        // Black
    qRgb(255, 255, 255),                  // White
    kPaletteCursorCentreWithoutInversion, // Inverted
};

} // namespace

bool platformInvertsCursorPixels(QStringView platformName) {
    return std::find(kInvertingPlatforms.begin(), kInvertingPlatforms.end(), platformName) !=
           kInvertingPlatforms.end();
}

QImage paletteCursorImage() {
    QImage image(kPaletteCursorSize, kPaletteCursorSize, QImage::Format_ARGB32);
    const CursorPicture picture = cursorPicture();
    for (int y = 0; y < kPaletteCursorSize; ++y) {
        for (int x = 0; x < kPaletteCursorSize; ++x)
            image.setPixel(x, y, kPictureColours[static_cast<std::size_t>(picture[y][x])]);
    }
    return image;
}

QBitmap paletteCursorBitmap() {
    return plane(CursorPixel::Black, CursorPixel::Inverted);
}

QBitmap paletteCursorMask() {
    return plane(CursorPixel::Black, CursorPixel::White);
}

QCursor makePaletteCursor(QStringView platformName) {
    if (platformInvertsCursorPixels(platformName)) {
        return QCursor(paletteCursorBitmap(), paletteCursorMask(), kPaletteCursorHotSpot.x(),
                       kPaletteCursorHotSpot.y());
    }
    return QCursor(QPixmap::fromImage(paletteCursorImage()), kPaletteCursorHotSpot.x(),
                   kPaletteCursorHotSpot.y());
}

QCursor makePaletteCursor() {
    return makePaletteCursor(QGuiApplication::platformName());
}

} // namespace pickers
