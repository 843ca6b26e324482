#include "Assets.h"

#include <QString>

namespace assets {

QIcon windowIcon() {
    QIcon icon;
    for (int size : kWindowIconSizes)
        icon.addFile(QStringLiteral(":/tonarik/icons/tonarik-%1.png").arg(size), QSize(size, size));
    return icon;
}

QPixmap photograph() {
    return QPixmap(QStringLiteral(":/tonarik/photo.jpg"));
}

} // namespace assets
