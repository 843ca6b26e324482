/*
 * Paints a head-and-shoulders portrait from fixed shapes, in back-to-front order. drawPortrait
 * makes the image, sets one scale on the painter and hands that painter to the drawing functions
 * in turn; later shapes hide the edges of earlier ones, so the order of the calls is part of the
 * picture. Coordinates are canvas units throughout. The painter's pen and brush carry over from
 * one function to the next, so each sets what it needs before it strokes or draws ellipses.
 */
#include "PortraitArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace assets::art {
namespace {

// The picture is drawn on a 120 x 147 canvas and scaled to the size asked for.
constexpr QSizeF kCanvas{120, 147};

constexpr QRgb kBackdropTop = qRgb(0xc9, 0xd8, 0xe8);
constexpr QRgb kBackdropBottom = qRgb(0x8c, 0xa5, 0xc0);
constexpr QRgb kBackdropGlow = qRgb(0xe6, 0xee, 0xf5);
constexpr QRgb kSweater = qRgb(0x4b, 0x6f, 0x7a);
constexpr QRgb kSweaterShade = qRgb(0x3c, 0x5a, 0x64);
constexpr QRgb kCollar = qRgb(0xf2, 0xf2, 0xee);
constexpr QRgb kSkin = qRgb(0xef, 0xc4, 0xa2);
constexpr QRgb kSkinShade = qRgb(0xdb, 0xa6, 0x84);
constexpr QRgb kHair = qRgb(0x4a, 0x34, 0x28);
constexpr QRgb kEye = qRgb(0x2b, 0x23, 0x20);
constexpr QRgb kEyeLight = qRgb(0xff, 0xff, 0xff);
// The one translucent colour: alpha 0x50 is 80 of 255, about 31 percent, so the skin shows
// through. It has to be read with QColor::fromRgba, as fromRgb would make it opaque.
constexpr QRgb kCheek = qRgba(0xe8, 0x8a, 0x80, 0x50);
constexpr QRgb kMouth = qRgb(0xa8, 0x55, 0x4c);

// The head: an upright ellipse.
constexpr QPointF kHeadCentre{60, 63};
constexpr double kHeadRx = 26;
constexpr double kHeadRy = 32;

QPen line(QRgb colour, double width) {
    return QPen(QColor::fromRgba(colour), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void drawBackdrop(QPainter& p) {
    QLinearGradient fall(0, 0, 0, kCanvas.height());
    fall.setColorAt(0, QColor::fromRgb(kBackdropTop));
    fall.setColorAt(1, QColor::fromRgb(kBackdropBottom));
    p.fillRect(QRectF(QPointF(0, 0), kCanvas), fall);

    // The glow is centred on the head and reaches 58 units, from x 2 to x 118. It ends in its own
    // colour at alpha 0, and the gradient's default padding carries that on outwards, so the
    // corners keep the plain backdrop.
    QRadialGradient glow(kHeadCentre, 58);
    glow.setColorAt(0, QColor::fromRgb(kBackdropGlow));
    QColor fade = QColor::fromRgb(kBackdropGlow);
    fade.setAlpha(0);
    glow.setColorAt(1, fade);
    p.fillRect(QRectF(QPointF(0, 0), kCanvas), glow);
}

void drawShoulders(QPainter& p) {
    QPainterPath body;
    body.moveTo(4, 147);
    body.cubicTo(4, 122, 18, 112, 44, 106);
    body.lineTo(76, 106);
    body.cubicTo(102, 112, 116, 122, 116, 147);
    body.closeSubpath();
    p.fillPath(body, QColor::fromRgb(kSweater));

    // The folds at the arms.
    p.setPen(line(kSweaterShade, 2));
    p.drawLine(QPointF(24, 132), QPointF(26, 147));
    p.drawLine(QPointF(96, 132), QPointF(94, 147));

    // The neck's straight top at y 84 lies inside the head's ellipse, which is painted later and
    // hides it.
    QPainterPath neck;
    neck.moveTo(49, 84);
    neck.lineTo(71, 84);
    neck.lineTo(72, 108);
    neck.cubicTo(66, 114, 54, 114, 48, 108);
    neck.closeSubpath();
    p.fillPath(neck, QColor::fromRgb(kSkin));

    // The shadow the chin casts.
    QPainterPath chinShadow;
    chinShadow.moveTo(49, 88);
    chinShadow.cubicTo(55, 96, 65, 96, 71, 88);
    chinShadow.lineTo(71, 84);
    chinShadow.lineTo(49, 84);
    chinShadow.closeSubpath();
    p.fillPath(chinShadow, QColor::fromRgb(kSkinShade));

    // Painted after the neck to cover its lower edge: at x 60 the neck ends at y 112.5, while the
    // collar runs from about 110.8 to 117.3.
    QPainterPath collar;
    collar.moveTo(42, 106);
    collar.lineTo(48, 104);
    collar.cubicTo(53, 113, 67, 113, 72, 104);
    collar.lineTo(78, 106);
    collar.cubicTo(72, 121, 48, 121, 42, 106);
    collar.closeSubpath();
    p.fillPath(collar, QColor::fromRgb(kCollar));
}

void drawHead(QPainter& p) {
    const QColor skin = QColor::fromRgb(kSkin);
    // Drops the pen left over from the sweater's folds, which would otherwise outline the ears and
    // the face.
    p.setPen(Qt::NoPen);
    p.setBrush(skin);
    p.drawEllipse(QPointF(kHeadCentre.x() - kHeadRx, 66), 5, 8); // ears
    p.drawEllipse(QPointF(kHeadCentre.x() + kHeadRx, 66), 5, 8);
    p.setBrush(QColor::fromRgb(kSkinShade));
    p.drawEllipse(QPointF(kHeadCentre.x() - kHeadRx, 66), 2.5, 5);
    p.drawEllipse(QPointF(kHeadCentre.x() + kHeadRx, 66), 2.5, 5);
    // The face goes on last and covers the inner half of each ear. The left ear spans x 29 to 39,
    // and the face begins at about x 34 at that height.
    p.setBrush(skin);
    p.drawEllipse(kHeadCentre, kHeadRx, kHeadRy);
}

void drawHair(QPainter& p) {
    QPainterPath hair;
    // The outline runs over the crown, up to y 24 where the head's ellipse stops at 31, and comes
    // back along the fringe across the forehead. It therefore has to be painted after the head.
    hair.moveTo(32, 62);
    hair.cubicTo(28, 36, 42, 24, 60, 24);
    hair.cubicTo(80, 24, 93, 36, 88, 62);
    hair.cubicTo(86, 54, 84, 48, 80, 44);
    hair.cubicTo(70, 50, 52, 48, 42, 40);
    hair.cubicTo(38, 46, 35, 53, 32, 62);
    hair.closeSubpath();
    p.fillPath(hair, QColor::fromRgb(kHair));
}

void drawFace(QPainter& p) {
    // Brows.
    p.setPen(line(kHair, 2.2));
    p.setBrush(Qt::NoBrush);
    // drawArc takes sixteenths of a degree, anticlockwise from three o'clock: from 30 degrees over
    // a span of 120 is the top of the ellipse, centred on x 49 like the eye below it.
    p.drawArc(QRectF(42, 54, 14, 8), 30 * 16, 120 * 16);
    p.drawArc(QRectF(64, 54, 14, 8), 30 * 16, 120 * 16);

    // Eyes, each with a glint.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgb(kEye));
    p.drawEllipse(QPointF(49, 65), 3, 3.6);
    p.drawEllipse(QPointF(71, 65), 3, 3.6);
    p.setBrush(QColor::fromRgb(kEyeLight));
    p.drawEllipse(QPointF(50.2, 63.8), 1, 1);
    p.drawEllipse(QPointF(72.2, 63.8), 1, 1);

    // Cheeks.
    p.setBrush(QColor::fromRgba(kCheek));
    p.drawEllipse(QPointF(43, 76), 5.5, 3.5);
    p.drawEllipse(QPointF(77, 76), 5.5, 3.5);

    // Nose and mouth.
    p.setPen(line(kSkinShade, 2));
    // drawPath fills as well as strokes, so without this the cheek colour would fill the nose and
    // the smile.
    p.setBrush(Qt::NoBrush);
    QPainterPath nose;
    nose.moveTo(61, 66);
    nose.cubicTo(60, 71, 57, 74, 58, 76);
    nose.cubicTo(59, 77.5, 62, 77.5, 63.5, 76.5);
    p.drawPath(nose);

    p.setPen(line(kMouth, 2.2));
    QPainterPath smile;
    // The curve sags three quarters of the way to its control points: 83 + 0.75 * 5 puts the
    // lowest point at y 86.75.
    smile.moveTo(52, 83);
    smile.cubicTo(56, 88, 64, 88, 68, 83);
    p.drawPath(smile);
}

} // namespace

QImage drawPortrait(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Each axis has its own factor, so a size of other proportions stretches the picture: 240 x
    // 147 doubles the widths only. Pen widths scale too.
    p.scale(size.width() / kCanvas.width(), size.height() / kCanvas.height());
    drawBackdrop(p);
    drawShoulders(p);
    drawHead(p);
    drawHair(p);
    drawFace(p);
    return image;
}

} // namespace assets::art
