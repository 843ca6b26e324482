#include "LinkLabel.h"

#include "LinkCursor.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

namespace about {

namespace {
// Pure blue, the colour of a link.
constexpr QRgb kLinkColor = qRgb(0, 0, 255);
} // namespace

LinkLabel::LinkLabel(const QString& caption, QWidget* parent)
    : platform::ClickArea(parent)
    , m_caption(caption) {
    setCursor(makeLinkCursor());
}

QSize LinkLabel::captionSize() const {
    // A last glyph may reach a little past the caption's advance.
    const QFontMetricsF metrics(font());
    const qreal width =
        qMax(metrics.horizontalAdvance(m_caption), metrics.boundingRect(m_caption).right());
    return {qCeil(width), qCeil(metrics.height())};
}

void LinkLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QColor(kLinkColor));
    painter.drawText(QPointF(0, QFontMetricsF(font()).ascent()), m_caption);
}

} // namespace about
