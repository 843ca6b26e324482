#include "Loupe.h"

#include "platform/ScreenPixel.h"
#include "platform/TextFit.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QtMath>

namespace pickers {

namespace {

constexpr int kBorder = 1;
constexpr int kPictureSide = Loupe::kPixelsAcross * Loupe::kCellSize;
// The frame around the hot spot's pixel lies just outside it, on its neighbours.
constexpr int kFrameWidth = 1;
// A mid grey, which the loupe's frame stands out from: where the screen ends.
constexpr QRgb kOffTheScreen = qRgb(128, 128, 128);

QColor contrastingWith(QRgb pixel) {
    return qGray(pixel) > 127 ? Qt::black : Qt::white;
}

// The loupe's place for a hot spot, given its size and the screen's geometry: below and right of
// the pointer, or above or left of it where the screen ends.
QRect placeFor(QPointF hotSpot, QSize size, const QRect& screen) {
    const QPoint spot(qFloor(hotSpot.x()), qFloor(hotSpot.y()));
    const int offset = Loupe::kOffset;
    QPoint corner = spot + QPoint(offset, offset);
    if (corner.x() + size.width() > screen.x() + screen.width())
        corner.setX(spot.x() - offset - size.width());
    if (corner.y() + size.height() > screen.y() + screen.height())
        corner.setY(spot.y() - offset - size.height());
    return QRect(corner, size);
}

} // namespace

Loupe::Loupe()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput |
                           Qt::WindowDoesNotAcceptFocus) {
    setObjectName(QStringLiteral("loupe"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);

    m_code = new QLabel(this);
    m_code->setObjectName(QStringLiteral("loupeCode"));
    m_code->setAlignment(Qt::AlignCenter);
    m_code->setForegroundRole(QPalette::ToolTipText);
    // In the window's own face and size, and whole within the picture's width whatever the
    // desktop's font: no hex code is wider than this one.
    const QString widest = QStringLiteral("#WWWWWW");
    m_code->setFont(platform::designFont(m_code->font()));
    platform::shrinkToFit(m_code, [&widest](const QFont& font) {
        return platform::inkWidth(font, widest) <= kPictureSide;
    });
    m_code->setText(widest);
    const int codeHeight = m_code->sizeHint().height();
    m_code->clear();
    m_code->setGeometry(kBorder, kBorder + kPictureSide, kPictureSide, codeHeight);
    setFixedSize(kPictureSide + 2 * kBorder, kPictureSide + codeHeight + 2 * kBorder);
}

QRect Loupe::cellRect(int column, int row) {
    return QRect(kBorder + column * kCellSize, kBorder + row * kCellSize, kCellSize, kCellSize);
}

void Loupe::follow(QPointF hotSpot) {
    const QScreen* screen = QGuiApplication::screenAt(hotSpot.toPoint());
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    move(placeFor(hotSpot, size(), screen->geometry()).topLeft());
    show();
}

void Loupe::showPixels(const QImage& pixels, color::LetterCase letterCase) {
    m_pixels = pixels;
    const std::optional<color::ColorValue> middle = platform::middleColorOf(pixels);
    m_code->setText(middle ? QString::fromStdString(color::hexCode(*middle, letterCase))
                           : QString());
    update();
}

void Loupe::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::ToolTipText));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const QRect picture(kBorder, kBorder, kPictureSide, kPictureSide);
    painter.fillRect(picture, QColor(kOffTheScreen));
    if (m_pixels.isNull())
        return;
    // Drawn larger without smoothing, each screen pixel becomes a square of its own colour.
    painter.drawImage(picture, m_pixels);

    const QRgb middle = m_pixels.pixel(kReach, kReach);
    const QColor frame = contrastingWith(qAlpha(middle) == 0 ? kOffTheScreen : middle);
    const QRect framed =
        cellRect(kReach, kReach).adjusted(-kFrameWidth, -kFrameWidth, kFrameWidth, kFrameWidth);
    painter.fillRect(framed.x(), framed.y(), framed.width(), kFrameWidth, frame);
    painter.fillRect(framed.x(), framed.bottom() + 1 - kFrameWidth, framed.width(), kFrameWidth,
                     frame);
    painter.fillRect(framed.x(), framed.y(), kFrameWidth, framed.height(), frame);
    painter.fillRect(framed.right() + 1 - kFrameWidth, framed.y(), kFrameWidth, framed.height(),
                     frame);
}

} // namespace pickers
