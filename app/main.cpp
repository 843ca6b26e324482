#include "Form1.h"
#include "platform/DisplayGuard.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    platform::DisplayGuard displayGuard("tonarik");
    QApplication app(argc, argv);
    if (!displayGuard.release())
        return platform::DisplayGuard::kNoDisplayStatus;
    // Wayland and the desktop find the program's icon and name through its desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(TONARIK_APP_ID));

    Form1 form;
    form.show();
    return QApplication::exec();
}
