#include "FontFamily.h"

#include <QFont>
#include <QGuiApplication>

namespace platform {

void nameApplicationFontByItsFamily() {
    QFont font = QGuiApplication::font();
    const QString family = drawnFamily(font.family());
    if (family.isEmpty() || family == font.family())
        return;
    font.setFamily(family);
    // QApplication's setFont() would also forget the fonts the theme gives some kinds of control.
    QGuiApplication::setFont(font);
}

FontConfigurationReadAhead::~FontConfigurationReadAhead() {
    wait();
}

void FontConfigurationReadAhead::wait() {
    if (m_reading.joinable())
        m_reading.join();
}

} // namespace platform
