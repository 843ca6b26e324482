#pragma once

#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QTest>

// The desktop themes the tests set on the application, and back.
namespace themes {

// A dark theme: light text on dark backgrounds, as Qt's GTK platform theme gives GNOME's
// Adwaita-dark. Its link colour is Qt's own light-theme blue.
inline QPalette darkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x32, 0x32, 0x32));
    dark.setColor(QPalette::WindowText, QColor(0xF0, 0xF0, 0xF0));
    dark.setColor(QPalette::Base, QColor(0x24, 0x24, 0x24));
    dark.setColor(QPalette::Text, QColor(0xF0, 0xF0, 0xF0));
    dark.setColor(QPalette::Button, QColor(0x32, 0x32, 0x32));
    dark.setColor(QPalette::ButtonText, QColor(0xF0, 0xF0, 0xF0));
    dark.setColor(QPalette::Link, QColor(0x30, 0x8C, 0xC6));
    return dark;
}

// Puts the application's palette back as it was, however a test ends.
struct PaletteKept {
    QPalette before = QApplication::palette();
    ~PaletteKept() { QApplication::setPalette(before); }
};

// A test's rows for the two kinds of theme, with the palette in a column "theme": the light one
// that Qt gives by default, and darkPalette().
inline void addLightAndDarkRows() {
    QTest::addColumn<QPalette>("theme");
    QTest::newRow("light theme") << QApplication::palette();
    QTest::newRow("dark theme") << darkPalette();
}

} // namespace themes
