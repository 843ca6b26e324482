#pragma once

#include "color/ColorValue.h"

#include <array>
#include <optional>
#include <string>

struct xcb_connection_t;

// A pattern of colours laid on an X server's root window in device pixels through libxcb,
// beside Qt and its scaling: the reference that reading the screen is checked against.
//
// The bands, colorAt(), are cut at device pixels that a scale of 1.25, 1.75 or 2 does not put
// on a logical pixel's edge (at 1.75 device pixels 115 and 122 come back from their logical
// position a hair below themselves), and some are one device pixel wide, so that reading a
// neighbouring device pixel always shows as another colour. uniqueAt() gives every device pixel
// of the screen a colour of its own.
class RootPattern {
public:
    // Device pixels where a new band of columns, and of rows, starts.
    static constexpr std::array<int, 10> kColumnEdges{100, 101, 103, 122, 250,
                                                      251, 401, 402, 600, 1279};
    static constexpr std::array<int, 6> kRowEdges{100, 101, 115, 203, 500, 1023};

    // The colour of a device pixel in a pattern.
    using Coloring = color::ColorValue (*)(int x, int y);
    // The bands: red counts the column bands, green the row bands.
    static color::ColorValue colorAt(int x, int y);
    // Red and green from the low bytes of x and y, blue from their high bytes.
    static color::ColorValue uniqueAt(int x, int y);

    RootPattern() = default;
    RootPattern(const RootPattern&) = delete;
    RootPattern& operator=(const RootPattern&) = delete;
    ~RootPattern();

    // Lays a pattern on the root window of the display (DISPLAY's where empty); false, with the
    // reason in error(), where it cannot. The root keeps it when the connection is gone; a later
    // pattern replaces it.
    bool lay(const std::string& display, Coloring coloring = colorAt);

    // The device pixel as the X server itself gives it: the screen's, whatever window shows
    // there.
    std::optional<color::ColorValue> pixelAt(int x, int y) const;

    // Moves the pointer to a device pixel, as a mouse would.
    void movePointerTo(int x, int y) const;
    // The device pixel the pointer is on.
    std::array<int, 2> pointer() const;

    const std::string& error() const { return m_error; }

private:
    xcb_connection_t* m_connection = nullptr;
    unsigned m_root = 0;
    std::string m_error;
};
