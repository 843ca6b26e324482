#pragma once

#include <QString>
#include <QUrl>

// What the about box's two links show and open, from the texts fixed when the program is built.
namespace about {

// The mail link's caption: the contact e-mail address.
QString ContactMailAddress();

// The home-page link's caption: the home page's host name.
QString HomePageHost();

// The home page's address as opened after "http://": the host with the web server's customary
// "www." in front of it.
QString HomePageUrl();

// The home-page link's tooltip: who the page belongs to, with a blank either side as every
// tooltip of the program has.
QString HomePageToolTip();

// "mailto:" followed by ContactMailAddress.
QUrl mailLinkAddress();

// "http://" followed by HomePageUrl.
QUrl homePageLinkAddress();

} // namespace about
