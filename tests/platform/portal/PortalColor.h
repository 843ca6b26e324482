#pragma once

#include <QDBusArgument>
#include <QMetaType>
#include <QVariantMap>

// The colour as the portals carry it, for the stand-ins of the portal tests: a struct of three
// doubles, red, green and blue, each 0..1, under "color" in a Response's results.
struct PortalColor {
    double red = 0;
    double green = 0;
    double blue = 0;
};

Q_DECLARE_METATYPE(PortalColor)

inline QDBusArgument& operator<<(QDBusArgument& argument, const PortalColor& color) {
    argument.beginStructure();
    argument << color.red << color.green << color.blue;
    argument.endStructure();
    return argument;
}

inline const QDBusArgument& operator>>(const QDBusArgument& argument, PortalColor& color) {
    argument.beginStructure();
    argument >> color.red >> color.green >> color.blue;
    argument.endStructure();
    return argument;
}

inline QVariantMap colorResults(const PortalColor& color) {
    return {{QStringLiteral("color"), QVariant::fromValue(color)}};
}
