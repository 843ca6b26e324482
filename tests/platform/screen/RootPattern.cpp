/*
 * Computes colour patterns from pixel coordinates, paints them as an X root window's background,
 * and reads pixels and the pointer back from the server. A successful lay() must come first: it
 * opens the connection and records the root window that the reading and pointer methods use.
 * Colours pass through xPixelOf() on the way out, and pixelAt() undoes that order on the way back,
 * so its result compares directly with the colour functions.
 */
#include "RootPattern.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>
#include <xcb/xcb.h>

namespace {

// Counts the edges at or below the pixel, so an edge belongs to the band it starts: with edges
// 100, 101, 103, pixel 99 gives 0, 100 gives 1 and 102 gives 2. The edges must be in ascending
// order.
template <std::size_t N>
int bandOf(const std::array<int, N>& edges, int pixel) {
    return static_cast<int>(std::upper_bound(edges.begin(), edges.end(), pixel) - edges.begin());
}

// 0x00RRGGBB, as a 24-bit TrueColor visual takes a pixel.
std::uint32_t xPixelOf(color::ColorValue value) {
    // Red sits in the value's low byte and blue in its third, so the two change places: 0x332211
    // becomes 0x112233.
    const auto v = static_cast<std::uint32_t>(value);
    return ((v & 0xFF) << 16) | (v & 0xFF00) | ((v >> 16) & 0xFF);
}

} // namespace

// Blue holds y's high part in its low three bits and x's in the four above, so colours stay
// distinct for x below 4096 and y below 2048. Pixel (1279, 1023) gives 255, 255, 128 + 32 + 3 =
// 163.
color::ColorValue RootPattern::uniqueAt(int x, int y) {
    return color::compose(static_cast<color::ColorLevel>(x & 0xFF),
                          static_cast<color::ColorLevel>(y & 0xFF),
                          static_cast<color::ColorLevel>(128 + ((x >> 8) << 3) + (y >> 8)));
}

// Pixel (101, 101) is in column band 2 and row band 2, giving 70, 70, 160. The last bands, 10 and
// 6, give 230, 150, 40, so the levels still fit a byte; more edges must keep that so.
color::ColorValue RootPattern::colorAt(int x, int y) {
    const int column = bandOf(kColumnEdges, x);
    const int row = bandOf(kRowEdges, y);
    return color::compose(static_cast<color::ColorLevel>(30 + 20 * column),
                          static_cast<color::ColorLevel>(30 + 20 * row),
                          static_cast<color::ColorLevel>(200 - 10 * (column + row)));
}

RootPattern::~RootPattern() {
    if (m_connection != nullptr)
        xcb_disconnect(m_connection);
}

bool RootPattern::lay(const std::string& display, Coloring coloring) {
    if (m_connection == nullptr)
        m_connection = xcb_connect(display.empty() ? nullptr : display.c_str(), nullptr);
    // xcb_connect() reports failure through the connection's state, not by returning null.
    if (xcb_connection_has_error(m_connection) != 0) {
        m_error = "cannot connect to the X server " + display;
        return false;
    }
    const xcb_setup_t* setup = xcb_get_setup(m_connection);
    // Pixels are copied as whole 32-bit words here and in pixelAt(), with no byte swapping.
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) {
        m_error = "the pattern reads pixels in the X server's LSB-first order only";
        return false;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(setup).data;
    if (screen->root_depth != 24) {
        m_error = "the pattern needs a screen of depth 24";
        return false;
    }
    m_root = screen->root;
    const int width = screen->width_in_pixels;
    const int height = screen->height_in_pixels;

    const xcb_pixmap_t pixmap = xcb_generate_id(m_connection);
    xcb_create_pixmap(m_connection, screen->root_depth, pixmap, m_root,
                      static_cast<std::uint16_t>(width), static_cast<std::uint16_t>(height));
    const xcb_gcontext_t gc = xcb_generate_id(m_connection);
    xcb_create_gc(m_connection, gc, pixmap, 0, nullptr);

    // The picture goes over in strips of rows, each as large as one request may be.
    const std::size_t longestRequest =
        std::size_t{4} * xcb_get_maximum_request_length(m_connection);
    // The limit is counted in four-byte units, and 64 bytes are left for the request's header. At
    // 1280 pixels a row takes 5120 bytes, so a limit of 65535 units gives 51 rows.
    const int rowsAtOnce =
        std::max(1, static_cast<int>((longestRequest - 64) /
                                     (std::size_t{4} * static_cast<std::size_t>(width))));
    std::vector<std::uint32_t> strip(static_cast<std::size_t>(width) * rowsAtOnce);
    for (int top = 0; top < height; top += rowsAtOnce) {
        // The last strip may be shorter: 1024 rows in strips of 51 leave 4.
        const int rows = std::min(rowsAtOnce, height - top);
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < width; ++x)
                strip[static_cast<std::size_t>(y) * width + x] = xPixelOf(coloring(x, top + y));
        xcb_put_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc,
                      static_cast<std::uint16_t>(width), static_cast<std::uint16_t>(rows), 0,
                      static_cast<std::int16_t>(top), 0, screen->root_depth,
                      static_cast<std::uint32_t>(rows * width * 4),
                      reinterpret_cast<const std::uint8_t*>(strip.data()));
    }
    // The root keeps the pixmap as its background and repaints from it by itself.
    const std::uint32_t background = pixmap;
    xcb_change_window_attributes(m_connection, m_root, XCB_CW_BACK_PIXMAP, &background);
    // A new background is not painted by itself; a width and height of 0 clear the whole window.
    xcb_clear_area(m_connection, 0, m_root, 0, 0, 0, 0);
    xcb_free_gc(m_connection, gc);
    // This gives up the id; the server keeps the pixmap while the root uses it.
    xcb_free_pixmap(m_connection, pixmap);
    // A round trip: everything before it has been carried out.
    std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    return true;
}

std::optional<color::ColorValue> RootPattern::pixelAt(int x, int y) const {
    xcb_get_image_reply_t* image = xcb_get_image_reply(
        m_connection,
        xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, static_cast<std::int16_t>(x),
                      static_cast<std::int16_t>(y), 1, 1, ~0u),
        nullptr);
    // A point outside the root makes the request fail, which arrives as a null reply.
    if (image == nullptr)
        return std::nullopt;
    std::optional<color::ColorValue> value;
    if (xcb_get_image_data_length(image) >= 4) {
        std::uint32_t pixel = 0;
        std::memcpy(&pixel, xcb_get_image_data(image), sizeof pixel);
        value = color::compose(static_cast<color::ColorLevel>((pixel >> 16) & 0xFF),
                               static_cast<color::ColorLevel>((pixel >> 8) & 0xFF),
                               static_cast<color::ColorLevel>(pixel & 0xFF));
    }
    std::free(image);
    return value;
}

void RootPattern::movePointerTo(int x, int y) const {
    xcb_warp_pointer(m_connection, XCB_NONE, m_root, 0, 0, 0, 0, static_cast<std::int16_t>(x),
                     static_cast<std::int16_t>(y));
    // No reply is awaited here, so the buffered request must be pushed out.
    xcb_flush(m_connection);
}

std::array<int, 2> RootPattern::pointer() const {
    xcb_query_pointer_reply_t* reply =
        xcb_query_pointer_reply(m_connection, xcb_query_pointer(m_connection, m_root), nullptr);
    // (-1, -1) stands for no answer from the server.
    if (reply == nullptr)
        return {-1, -1};
    const std::array<int, 2> at{reply->root_x, reply->root_y};
    std::free(reply);
    return at;
}
