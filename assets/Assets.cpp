/*
 * Builds the window icon from pixel arrays compiled into the program and loads the photograph from
 * its Qt resources.
 */
#include "Assets.h"

#include "WindowIconPixels.h"

#include <QString>

namespace assets {

QIcon windowIcon() {
    QIcon icon;
    // Each QImage wraps its array without copying it, so the arrays must stay valid for as long as
    // any image or pixmap still shares them.
    for (const IconPixels& pixels : kWindowIconPixels)
        icon.addPixmap(
            QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(pixels.argb), pixels.size,
                                      pixels.size, QImage::Format_ARGB32_Premultiplied)));
    return icon;
}

QPixmap photograph() {
    return QPixmap(QStringLiteral(":/tonarik/photo.jpg"));
}

} // namespace assets
