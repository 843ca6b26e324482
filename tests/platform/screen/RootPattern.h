#pragma once

#include "color/ColorValue.h"

#include <array>
#include <optional>
#include <string>

struct xcb_connection_t;

// A pattern of bands of distinct colours, laid on an X server's root window in device pixels
// through libxcb, beside Qt and its scaling: the reference the screen reader is checked
// against. The bands are cut at device pixels that a scale of 1.25, 1.75 or 2 does not put on
// a logical pixel's edge (at 1.75 device pixels 115 and 122 come back from their logical
// position a hair below themselves), and some are one device pixel wide, so that reading a
// neighbouring device pixel always shows as another colour.
class RootPattern {
public:
    // Device pixels where a new band of columns, and of rows, starts.
    static constexpr std::array<int, 10> kColumnEdges{100, 101, 103, 122, 250,
                                                      251, 401, 402, 600, 1279};
    static constexpr std::array<int, 6> kRowEdges{100, 101, 115, 203, 500, 1023};

    // The pattern's colour at a device pixel: red counts the column bands, green the row bands.
    static color::ColorValue colorAt(int x, int y);

    RootPattern() = default;
    RootPattern(const RootPattern&) = delete;
    RootPattern& operator=(const RootPattern&) = delete;
    ~RootPattern();

    // Lays the pattern on the root window of the display; false, with the reason in error(),
    // where it cannot.
    bool lay(const std::string& display);

    // The device pixel as the X server itself gives it.
    std::optional<color::ColorValue> pixelAt(int x, int y) const;

    // Moves the pointer to a device pixel, as a mouse would.
    void movePointerTo(int x, int y) const;

    const std::string& error() const { return m_error; }

private:
    xcb_connection_t* m_connection = nullptr;
    unsigned m_root = 0;
    std::string m_error;
};
