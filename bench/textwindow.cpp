// The floor for a Qt Widgets program that shows any text: the blank window with one label. The
// first text makes Qt load the font configuration and a font, which the blank window never
// does, so the difference between the two is a cost that no window with text can avoid.
#include "window/MainWindowLayout.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);

    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setFixedSize(twips::toPixels(layout::kWindow.place).size());
    new QLabel(QStringLiteral("Тонарик ver. 2.0"), &window);
    window.move(window.screen()->availableGeometry().center() - window.rect().center());
    window.show();
    return QApplication::exec();
}
