#pragma once

#include "color/ColorNameTable.h"

#include <array>

// The swatch grid: 20 columns of 7 cells, filled column by column. Cell n (1 to 140) is in
// column (n - 1) / 7 and row (n - 1) % 7; cells 1 to 138 show the named colours in ascending
// order of value, and the last two are white.
namespace swatches {

inline constexpr int kColumns = 20;
inline constexpr int kRows = 7;
inline constexpr int kCount = kColumns * kRows;

// The bitmap: columns 12 pixels wide; rows of uneven heights, as the cells were drawn.
inline constexpr int kColumnWidth = 12;
inline constexpr std::array<int, kRows> kRowTop{0, 11, 24, 35, 47, 58, 71};
inline constexpr std::array<int, kRows> kRowHeight{11, 13, 11, 12, 11, 13, 11};
inline constexpr int kBitmapWidth = kColumns * kColumnWidth;
inline constexpr int kBitmapHeight = kRowTop.back() + kRowHeight.back();

constexpr int columnOf(int number) {
    return (number - 1) / kRows;
}

constexpr int rowOf(int number) {
    return (number - 1) % kRows;
}

// The swatch in a column and a row: the inverse of columnOf() and rowOf().
constexpr int numberAt(int column, int row) {
    return column * kRows + row + 1;
}

constexpr color::ColorValue colorOf(int number) {
    return number <= static_cast<int>(color::ColorNameTable.size())
               ? color::ColorNameTable[static_cast<std::size_t>(number - 1)].value
               : color::kWhite;
}

// The click areas, 13 x 13 pixels each (195 twips), a little larger than their cells so that
// neighbours overlap; their left and top edges in twips within the drawing area, for
// areas 1 to 140 in order. A few reach past the drawing area's edge and are clipped there.
inline constexpr int kAreaSize = 195;

struct AreaPlace {
    int left;
    int top;
};

inline constexpr std::array<AreaPlace, kCount> kAreaPlaces{{
    // column 0: areas 1 to 7
    {-15, -15},
    {-15, 165},
    {-15, 360},
    {-15, 525},
    {0, 690},
    {-15, 870},
    {-15, 1050},
    // column 1: areas 8 to 14
    {165, -15},
    {165, 165},
    {165, 345},
    {165, 525},
    {180, 705},
    {165, 870},
    {165, 1050},
    // column 2: areas 15 to 21
    {345, 0},
    {360, 165},
    {345, 345},
    {345, 525},
    {360, 690},
    {360, 870},
    {360, 1050},
    // column 3: areas 22 to 28
    {525, -15},
    {540, 180},
    {540, 345},
    {540, 525},
    {525, 690},
    {525, 885},
    {540, 1050},
    // column 4: areas 29 to 35
    {720, -15},
    {720, 165},
    {720, 360},
    {720, 525},
    {705, 675},
    {720, 870},
    {705, 1050},
    // column 5: areas 36 to 42
    {885, -15},
    {900, 165},
    {885, 345},
    {900, 525},
    {885, 690},
    {885, 870},
    {900, 1050},
    // column 6: areas 43 to 49
    {1080, -15},
    {1080, 165},
    {1080, 360},
    {1080, 525},
    {1065, 690},
    {1080, 870},
    {1095, 1065},
    // column 7: areas 50 to 56
    {1260, -15},
    {1260, 165},
    {1245, 345},
    {1260, 525},
    {1260, 690},
    {1260, 870},
    {1260, 1050},
    // column 8: areas 57 to 63
    {1440, 0},
    {1425, 180},
    {1440, 345},
    {1425, 510},
    {1425, 690},
    {1425, 870},
    {1440, 1050},
    // column 9: areas 64 to 70
    {1620, -15},
    {1620, 165},
    {1620, 360},
    {1605, 525},
    {1620, 705},
    {1620, 870},
    {1605, 1050},
    // column 10: areas 71 to 77
    {1800, -15},
    {1785, 165},
    {1800, 360},
    {1800, 525},
    {1785, 690},
    {1800, 870},
    {1800, 1065},
    // column 11: areas 78 to 84
    {1980, -30},
    {1980, 165},
    {1980, 375},
    {1965, 525},
    {1980, 690},
    {1980, 870},
    {1980, 1050},
    // column 12: areas 85 to 91
    {2145, -15},
    {2160, 165},
    {2160, 345},
    {2160, 540},
    {2145, 705},
    {2145, 855},
    {2160, 1050},
    // column 13: areas 92 to 98
    {2340, -15},
    {2340, 165},
    {2340, 360},
    {2340, 525},
    {2340, 705},
    {2340, 885},
    {2340, 1050},
    // column 14: areas 99 to 105
    {2505, -30},
    {2505, 165},
    {2505, 345},
    {2505, 525},
    {2520, 705},
    {2505, 855},
    {2520, 1050},
    // column 15: areas 106 to 112
    {2685, -15},
    {2700, 165},
    {2700, 345},
    {2685, 525},
    {2700, 690},
    {2685, 855},
    {2700, 1065},
    // column 16: areas 113 to 119
    {2865, -30},
    {2865, 165},
    {2865, 345},
    {2880, 525},
    {2865, 705},
    {2880, 855},
    {2865, 1050},
    // column 17: areas 120 to 126
    {3060, -15},
    {3060, 165},
    {3060, 360},
    {3045, 540},
    {3060, 690},
    {3060, 885},
    {3045, 1050},
    // column 18: areas 127 to 133
    {3225, -15},
    {3225, 165},
    {3225, 345},
    {3240, 510},
    {3240, 690},
    {3225, 870},
    {3225, 1065},
    // column 19: areas 134 to 140
    {3405, 0},
    {3420, 180},
    {3420, 360},
    {3420, 510},
    {3420, 705},
    {3420, 870},
    {3420, 1050},
}};

static_assert(kBitmapWidth == 240 && kBitmapHeight == 82);
static_assert(numberAt(columnOf(99), rowOf(99)) == 99 &&
              numberAt(kColumns - 1, kRows - 1) == kCount);
static_assert(colorOf(1) == color::kBlack && colorOf(99) == 14184595 &&
              colorOf(140) == color::kWhite);

} // namespace swatches
