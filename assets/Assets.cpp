#include "Assets.h"

#include <QString>

namespace assets {

QIcon programIcon() {
    QIcon icon;
    for (int size : kIconSizes)
        icon.addFile(QStringLiteral(":/tonarik/icons/tonarik-%1.png").arg(size), QSize(size, size));
    return icon;
}

QPixmap photograph() {
    return QPixmap(QStringLiteral(":/tonarik/photo.jpg"));
}

} // namespace assets
