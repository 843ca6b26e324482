/*
 * Builds the about box's captions and link addresses from the settings at each call; HomePageUrl
 * extends HomePageHost and homePageLinkAddress extends HomePageUrl, so a changed host reaches all
 * three.
 */
#include "AboutAddresses.h"

#include "about/AboutSettings.h"

namespace about {

QString ContactMailAddress() {
    return settings::ContactMailAddress.toString();
}

QString HomePageHost() {
    return settings::HomePageHost.toString();
}

QString HomePageUrl() {
    return QStringLiteral("www.") + HomePageHost();
}

QString HomePageToolTip() {
    return QLatin1Char(' ') + settings::AuthorName.toString() + QLatin1Char(' ');
}

QUrl mailLinkAddress() {
    return QUrl(QStringLiteral("mailto:") + ContactMailAddress());
}

QUrl homePageLinkAddress() {
    return QUrl(QStringLiteral("http://") + HomePageUrl());
}

} // namespace about
