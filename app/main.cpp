#include "Form1.h"
#include "platform/DisplayGuard.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    platform::DisplayGuard displayGuard("tonarik");
    QApplication app(argc, argv);
    displayGuard.release();

    Form1 form;
    form.show();
    return QApplication::exec();
}
