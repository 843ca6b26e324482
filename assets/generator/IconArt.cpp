#include "IconArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>

namespace assets::art {
namespace {

// The tile: a rounded square, a dark edge around a gradient from top to bottom.
constexpr QRgb kTileEdge = qRgb(0x14, 0x17, 0x26);
constexpr QRgb kTileTop = qRgb(0x3c, 0x43, 0x66);
constexpr QRgb kTileBottom = qRgb(0x1e, 0x22, 0x37);
constexpr double kTileCornerShare = 0.25; // corner radius as a share of the tile's side

// The swatches of the ring, clockwise from the top: the hues in steps of 30 degrees.
constexpr std::array<QRgb, 12> kSwatches = {
    qRgb(0xff, 0x5a, 0x5f), qRgb(0xff, 0x8a, 0x3d), qRgb(0xff, 0xc8, 0x3d), qRgb(0xb5, 0xe3, 0x4a),
    qRgb(0x4c, 0xd9, 0x7b), qRgb(0x33, 0xd1, 0xb2), qRgb(0x35, 0xc5, 0xf0), qRgb(0x4a, 0x95, 0xff),
    qRgb(0x5b, 0x6c, 0xff), qRgb(0x9a, 0x5c, 0xff), qRgb(0xd6, 0x5c, 0xe8), qRgb(0xff, 0x5c, 0xa8),
};
constexpr double kSwatchSweep = 360.0 / kSwatches.size();
// Each swatch reaches this far under the next, so that no seam of tile shows between them.
constexpr double kSwatchOverlap = 1.0;

constexpr QRgb kHash = qRgb(0xff, 0xff, 0xff);

// What each size is drawn with, in pixels. The "#" is two upright and two lying bars, all
// `hashBar` thick and `hashSpan` long, `hashGap` apart; its even sizes keep its edges on whole
// pixels around the icon's centre.
struct Metrics {
    int size;
    int margin;       // clear pixels around the tile
    int edge;         // width of the tile's dark edge
    double ringOuter; // radii of the ring of swatches
    double ringInner;
    double swatchGap; // tile showing between two swatches; none where it would blur
    int hashSpan;
    int hashBar;
    int hashGap;
};

constexpr std::array<Metrics, 6> kMetrics = {{
    {16, 0, 1, 6.5, 4.0, 0, 6, 1, 2},
    {32, 1, 1, 13.5, 8.5, 0, 10, 2, 2},
    {48, 1, 1, 20.0, 12.5, 1.2, 14, 2, 4},
    {64, 2, 1, 26.5, 16.5, 1.5, 18, 3, 4},
    {128, 4, 2, 53.0, 33.0, 3.0, 36, 6, 8},
    {256, 8, 4, 106.0, 66.0, 6.0, 72, 12, 16},
}};

const Metrics* metricsFor(int size) {
    const auto found = std::find_if(kMetrics.begin(), kMetrics.end(),
                                    [size](const Metrics& m) { return m.size == size; });
    return found == kMetrics.end() ? nullptr : &*found;
}

class IconPainter {
public:
    IconPainter(QImage& image, const Metrics& metrics)
        : m_painter(&image)
        , m_metrics(metrics)
        , m_centre(metrics.size / 2.0, metrics.size / 2.0) {
        m_painter.setRenderHint(QPainter::Antialiasing);
        m_painter.setPen(Qt::NoPen);
        QLinearGradient gradient(0, m_metrics.margin, 0, m_metrics.size - m_metrics.margin);
        gradient.setColorAt(0, QColor::fromRgb(kTileTop));
        gradient.setColorAt(1, QColor::fromRgb(kTileBottom));
        m_tileBrush = QBrush(gradient);
    }

    void drawTile() {
        const int side = m_metrics.size - 2 * m_metrics.margin;
        const QRectF outer(m_metrics.margin, m_metrics.margin, side, side);
        const double radius = side * kTileCornerShare;
        fillRounded(outer, radius, QBrush(QColor::fromRgb(kTileEdge)));
        const double e = m_metrics.edge;
        fillRounded(outer.adjusted(e, e, -e, -e), radius - e, m_tileBrush);
    }

    void drawRing() {
        const QRectF outer = around(m_metrics.ringOuter);
        const QRectF inner = around(m_metrics.ringInner);
        for (std::size_t i = 0; i < kSwatches.size(); ++i) {
            // Qt counts angles anticlockwise from three o'clock.
            const double start = 90.0 + kSwatchSweep / 2 - kSwatchSweep * static_cast<double>(i);
            const double sweep = -(kSwatchSweep + kSwatchOverlap);
            QPainterPath swatch;
            swatch.arcMoveTo(outer, start);
            swatch.arcTo(outer, start, sweep);
            swatch.arcTo(inner, start + sweep, -sweep);
            swatch.closeSubpath();
            m_painter.fillPath(swatch, QColor::fromRgb(kSwatches[i]));
        }
        if (m_metrics.swatchGap > 0)
            drawSwatchGaps();
    }

    void drawHash() {
        const Metrics& m = m_metrics;
        const int low = m.size / 2 - m.hashSpan / 2;
        const int first = m.size / 2 - m.hashGap / 2 - m.hashBar;
        const int second = m.size / 2 + m.hashGap / 2;
        const QColor white = QColor::fromRgb(kHash);
        for (int at : {first, second}) {
            m_painter.fillRect(QRect(at, low, m.hashBar, m.hashSpan), white);
            m_painter.fillRect(QRect(low, at, m.hashSpan, m.hashBar), white);
        }
    }

private:
    QRectF around(double radius) const {
        return QRectF(m_centre.x() - radius, m_centre.y() - radius, 2 * radius, 2 * radius);
    }

    // A line of tile along each border between two swatches.
    void drawSwatchGaps() {
        QPen pen(m_tileBrush, m_metrics.swatchGap, Qt::SolidLine, Qt::FlatCap);
        m_painter.setPen(pen);
        const QRectF outer = around(m_metrics.ringOuter + 1);
        const QRectF inner = around(m_metrics.ringInner - 1);
        for (std::size_t i = 0; i < kSwatches.size(); ++i) {
            const double angle = 90.0 + kSwatchSweep / 2 - kSwatchSweep * static_cast<double>(i);
            QPainterPath border;
            border.arcMoveTo(inner, angle);
            const QPointF from = border.currentPosition();
            border.arcMoveTo(outer, angle);
            m_painter.drawLine(from, border.currentPosition());
        }
        m_painter.setPen(Qt::NoPen);
    }

    void fillRounded(const QRectF& rect, double radius, const QBrush& brush) {
        QPainterPath path;
        path.addRoundedRect(rect, radius, radius);
        m_painter.fillPath(path, brush);
    }

    QPainter m_painter;
    const Metrics& m_metrics;
    QPointF m_centre;
    QBrush m_tileBrush;
};

} // namespace

QImage drawProgramIcon(int size) {
    const Metrics* metrics = metricsFor(size);
    if (metrics == nullptr)
        return QImage();
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    IconPainter painter(image, *metrics);
    painter.drawTile();
    painter.drawRing();
    painter.drawHash();
    return image;
}

} // namespace assets::art
