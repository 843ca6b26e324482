// The spectrum palette, computed from a handful of key colours.
//
// Two lists of colours define the picture: seven whole columns (x = 0, 40, 80, 120, 160, 200
// and 239) given at ten rows, and the full colour of row 38 at every twentieth column.
// Rows 0 and 1 are white and rows 79 to 81 black across the whole width. Everything else is
// interpolated, channel by channel, in three steps:
//
// 1. Down each key column, a monotone cubic runs through the key rows, the white row 1 and
//    the black row 79: piecewise cubic Hermite interpolation after Fritsch and Carlson, with
//    each slope the weighted harmonic mean of the two neighbouring secants (zero where the
//    data turns or stays level). It passes through every sample, never overshoots and keeps
//    the tints and shades in order.
// 2. Along row 38, the same kind of cubic runs through the thirteen full colours.
// 3. Between two key columns, their values are blended with the smoothstep weights
//    1 − s and s, s = 3t² − 2t³ (t the fraction of the way across), and the blend is stretched
//    so that its row 38 lands on the full colour of step 2. A tint keeps its share of the way
//    from white to the full colour, a shade its share of the way from black:
//        tint  = 255 − (255 − full) · Σ w·(255 − v) / Σ w·(255 − v38)
//        shade = full · Σ w·v / Σ w·v38
//    with w the two weights, v the key columns' values at the row and v38 theirs at row 38.
//    At a key column the weights are 1 and 0, so every sample comes out exactly; elsewhere a
//    tint stays between the full colour and white, a shade between black and the full
//    colour, and the values change smoothly in both directions.
//
// The result is rounded to the nearest level. It is some twenty thousand pixels of plain
// arithmetic, cheap enough to compute whenever the palette is built rather than store.

#include "pickers/PaletteImage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <span>

namespace pickers {

namespace {

constexpr int kChannels = 3;
constexpr int kWhiteRowLast = 1;
constexpr int kBlackRowFirst = 79;
constexpr int kFullRow = 38;

// The key columns and rows, where the colours are given.
constexpr std::array<int, 7> kSampleColumns{0, 40, 80, 120, 160, 200, 239};
constexpr std::array<int, 10> kSampleRows{2, 10, 20, 30, 38, 45, 55, 65, 75, 78};

// kColumnSamples[row][column]: the colour at kSampleRows[row], kSampleColumns[column].
constexpr std::array<std::array<QRgb, kSampleColumns.size()>, kSampleRows.size()> kColumnSamples{{
    {0xFEF2ED, 0xFFFDF3, 0xF2F9F3, 0xF1FAFE, 0xF2F1F8, 0xFEF5F8, 0xFEF5F1},
    {0xFBBBA3, 0xFFF9BE, 0xB1DBBE, 0xA7DDF6, 0xADA9D3, 0xF8BDD2, 0xFBBCA5},
    {0xF68D6D, 0xFEF38E, 0x74C594, 0x57C7F2, 0x7E77B7, 0xF08EB6, 0xF68B6F},
    {0xF15D3E, 0xFEEF51, 0x1AB26D, 0x01B5EC, 0x524FA1, 0xEC589B, 0xF15842},
    {0xEE2C24, 0xF8E909, 0x00A653, 0x00A9E7, 0x313392, 0xE70A86, 0xED2126},
    {0xC9211D, 0xD6C905, 0x009047, 0x0091C9, 0x28277F, 0xC70073, 0xC9181E},
    {0x9A140B, 0xA39901, 0x007034, 0x00719C, 0x1D1261, 0x990057, 0x99090E},
    {0x6F0300, 0x736D00, 0x005021, 0x004F71, 0x070045, 0x6F003B, 0x6E0000},
    {0x310000, 0x312F00, 0x002304, 0x002133, 0x00021A, 0x320013, 0x320000},
    {0x0F0000, 0x0F0F00, 0x000A01, 0x000A10, 0x000007, 0x100006, 0x0F0000},
}};

struct FullColour {
    int column;
    QRgb colour;
};

// The most vivid colour of row 38, every twentieth column.
constexpr std::array<FullColour, 13> kFullColours{{
    {0, 0xEE2C24},
    {20, 0xF6951F},
    {40, 0xF8E909},
    {60, 0x89C540},
    {80, 0x00A653},
    {100, 0x00A99F},
    {120, 0x00A9E7},
    {140, 0x006FB9},
    {160, 0x313392},
    {180, 0x91298F},
    {200, 0xE70A86},
    {220, 0xEC1857},
    {239, 0xED2126},
}};

constexpr int kFullSampleRow = 4;
static_assert(kSampleRows[kFullSampleRow] == kFullRow);

// Where both lists give row 38 they must agree, or the columns would not meet the full row.
constexpr bool fullColoursAgree() {
    for (std::size_t column = 0; column < kSampleColumns.size(); ++column) {
        const auto same = [&](const FullColour& full) {
            return full.column == kSampleColumns[column] &&
                   full.colour == kColumnSamples[kFullSampleRow][column];
        };
        if (std::none_of(kFullColours.begin(), kFullColours.end(), same))
            return false;
    }
    return true;
}
static_assert(fullColoursAgree());
static_assert(kSampleColumns.front() == 0 && kSampleColumns.back() == kPaletteWidth - 1);
static_assert(kFullColours.front().column == 0 && kFullColours.back().column == kPaletteWidth - 1);

constexpr int channel(QRgb colour, int index) {
    return static_cast<int>((colour >> (16 - 8 * index)) & 0xFF);
}

// Fills values[i] with the monotone cubic through the knots at x = knotX.front() + i, for every
// whole x up to knotX.back().
template <std::size_t N>
void sampleMonotoneCubic(const std::array<double, N>& knotX, const std::array<double, N>& knotY,
                         std::span<double> values) {
    std::array<double, N - 1> width{};
    std::array<double, N - 1> secant{};
    for (std::size_t k = 0; k + 1 < N; ++k) {
        width[k] = knotX[k + 1] - knotX[k];
        secant[k] = (knotY[k + 1] - knotY[k]) / width[k];
    }
    std::array<double, N> slope{};
    slope.front() = secant.front();
    slope.back() = secant.back();
    for (std::size_t k = 1; k + 1 < N; ++k) {
        const double left = secant[k - 1];
        const double right = secant[k];
        if (left * right <= 0.0)
            continue; // the data turns or stays level here: so does the curve
        const double h0 = width[k - 1];
        const double h1 = width[k];
        slope[k] = 3.0 * (h0 + h1) / ((2.0 * h1 + h0) / left + (h1 + 2.0 * h0) / right);
    }

    const double first = knotX.front();
    std::size_t k = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double x = first + static_cast<double>(i);
        while (k + 2 < N && x > knotX[k + 1])
            ++k;
        const double h = width[k];
        const double t = (x - knotX[k]) / h;
        const double t2 = t * t;
        const double t3 = t2 * t;
        values[i] = (2.0 * t3 - 3.0 * t2 + 1.0) * knotY[k] + (t3 - 2.0 * t2 + t) * h * slope[k] +
                    (3.0 * t2 - 2.0 * t3) * knotY[k + 1] + (t3 - t2) * h * slope[k + 1];
    }
}

// One channel down a column, and the three channels of it.
using ColumnLevels = std::array<double, kPaletteHeight>;
using Column = std::array<ColumnLevels, kChannels>;

// A key column: white, the key rows joined by the cubic, black.
Column keyColumn(std::size_t column) {
    constexpr std::size_t kKnots = kSampleRows.size() + 2;
    std::array<double, kKnots> knotY{};
    knotY.front() = kWhiteRowLast;
    knotY.back() = kBlackRowFirst;
    for (std::size_t row = 0; row < kSampleRows.size(); ++row)
        knotY[row + 1] = kSampleRows[row];

    Column levels{};
    for (int c = 0; c < kChannels; ++c) {
        std::array<double, kKnots> level{};
        level.front() = 255.0;
        level.back() = 0.0;
        for (std::size_t row = 0; row < kSampleRows.size(); ++row)
            level[row + 1] = channel(kColumnSamples[row][column], c);

        ColumnLevels& out = levels[c];
        std::fill(out.begin(), out.begin() + kWhiteRowLast, 255.0);
        sampleMonotoneCubic(
            knotY, level,
            std::span(out).subspan(kWhiteRowLast, kBlackRowFirst - kWhiteRowLast + 1));
        std::fill(out.begin() + kBlackRowFirst, out.end(), 0.0);
    }
    return levels;
}

// The full colour of row 38, one channel across the width.
using RowLevels = std::array<double, kPaletteWidth>;

std::array<RowLevels, kChannels> fullRow() {
    std::array<double, kFullColours.size()> knotX{};
    for (std::size_t k = 0; k < kFullColours.size(); ++k)
        knotX[k] = kFullColours[k].column;

    std::array<RowLevels, kChannels> levels{};
    for (int c = 0; c < kChannels; ++c) {
        std::array<double, kFullColours.size()> level{};
        for (std::size_t k = 0; k < kFullColours.size(); ++k)
            level[k] = channel(kFullColours[k].colour, c);
        sampleMonotoneCubic(knotX, level, std::span(levels[c]));
    }
    return levels;
}

// One channel of a column between two key ones: their smoothstep blend, stretched so that
// row 38 lands on the full level. Tints keep their share of the way from white, shades theirs
// of the way from black.
void blendColumn(const ColumnLevels& left, const ColumnLevels& right, double s, double full,
                 ColumnLevels& out) {
    const double leftFull = left[kFullRow];
    const double rightFull = right[kFullRow];
    const double fromWhite = (1.0 - s) * (255.0 - leftFull) + s * (255.0 - rightFull);
    const double fromBlack = (1.0 - s) * leftFull + s * rightFull;
    const double tintScale = fromWhite > 0.0 ? (255.0 - full) / fromWhite : 0.0;
    const double shadeScale = fromBlack > 0.0 ? full / fromBlack : 0.0;

    // tint = 255 − (255 − mixed) · tintScale and shade = mixed · shadeScale, with
    // mixed = (1 − s) · left + s · right, written as offset + a · left + b · right.
    const double tintOffset = 255.0 * (1.0 - tintScale);
    const double tintLeft = (1.0 - s) * tintScale;
    const double tintRight = s * tintScale;
    for (int y = 0; y < kFullRow; ++y)
        out[y] = tintOffset + tintLeft * left[y] + tintRight * right[y];
    out[kFullRow] = full;
    const double shadeLeft = (1.0 - s) * shadeScale;
    const double shadeRight = s * shadeScale;
    for (int y = kFullRow + 1; y < kPaletteHeight; ++y)
        out[y] = shadeLeft * left[y] + shadeRight * right[y];
}

int toLevel(double value) {
    return std::clamp(static_cast<int>(std::floor(value + 0.5)), 0, 255);
}

} // namespace

QImage makePaletteImage() {
    std::array<Column, kSampleColumns.size()> key{};
    for (std::size_t column = 0; column < kSampleColumns.size(); ++column)
        key[column] = keyColumn(column);
    const auto full = fullRow();

    QImage image(kPaletteWidth, kPaletteHeight, QImage::Format_RGB32);
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    std::size_t left = 0;
    Column levels;
    for (int x = 0; x < kPaletteWidth; ++x) {
        while (left + 2 < kSampleColumns.size() && x >= kSampleColumns[left + 1])
            ++left;
        const double t = static_cast<double>(x - kSampleColumns[left]) /
                         (kSampleColumns[left + 1] - kSampleColumns[left]);
        const double s = t * t * (3.0 - 2.0 * t);
        for (int c = 0; c < kChannels; ++c)
            blendColumn(key[left][c], key[left + 1][c], s, full[c][x], levels[c]);

        for (int y = 0; y < kPaletteHeight; ++y)
            reinterpret_cast<QRgb*>(bits + y * stride)[x] =
                qRgb(toLevel(levels[0][y]), toLevel(levels[1][y]), toLevel(levels[2][y]));
    }
    return image;
}

} // namespace pickers
