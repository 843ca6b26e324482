// The floor for any Qt Widgets program: a blank, border-less window of the main window's size,
// centred on the screen as the main window is, shown by an event loop and nothing else.
#include "window/MainWindowLayout.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);

    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setFixedSize(twips::toPixels(layout::kWindow.place).size());
    window.move(window.screen()->availableGeometry().center() - window.rect().center());
    window.show();
    return QApplication::exec();
}
