/*
 * Answers the command line first, and only a Run request goes on to the display, the window and
 * the event loop. The session bus, font read-ahead and display guard are dealt with before
 * QApplication is made, the character encoding and font name after it. The window is declared
 * after the application object, so it is destroyed before it.
 */
#include "StartupMarks.h"
#include "app/CommandLine.h"
#include "platform/CharacterEncoding.h"
#include "platform/DisplayGuard.h"
#include "platform/FontFamily.h"
#include "platform/SessionBus.h"
#include "window/MainWindow.h"

#include <QApplication>

#include <cstdio>

namespace {

QStringList argumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    // The program's name at index 0 is kept, because the parser skips the first word.
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

void print(std::FILE* stream, const QString& text) {
    // The temporary byte array lives until fputs returns, so the pointer into it stays valid.
    std::fputs(text.toLocal8Bit().constData(), stream);
}

} // namespace

int main(int argc, char* argv[]) {
    startup_marks::mark("main");
    // Name and version are set before the command line is read, since the help, version and
    // refusal texts contain them.
    QCoreApplication::setApplicationName(QStringLiteral("tonarik"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TONARIK_VERSION));
    const app::CommandLineRequest request = app::readCommandLine(argumentsOf(argc, argv));
    switch (request.action) {
    case app::CommandLineRequest::Action::ShowHelp:
    case app::CommandLineRequest::Action::ShowVersion:
        print(stdout, request.text);
        return 0;
    case app::CommandLineRequest::Action::Refuse:
        print(stderr, request.text);
        return app::kRefusedStatus;
    case app::CommandLineRequest::Action::Run:
        break;
    }

    platform::keepSessionBusFromAutolaunching();
    platform::FontConfigurationReadAhead fontConfiguration;
    platform::DisplayGuard displayGuard("tonarik");
    QApplication app(argc, argv);
    startup_marks::mark("QApplication");
    if (!displayGuard.release())
        return platform::DisplayGuard::kNoDisplayStatus;
    // Read before the locale's character type changes and before the first font is asked for.
    fontConfiguration.wait();
    platform::useUtf8CharacterEncoding();
    platform::nameApplicationFontByItsFamily();
    // Wayland and the desktop find the program's icon and name through its desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(TONARIK_APP_ID));

    MainWindow window;
    startup_marks::mark("MainWindow");
    // The event filter goes in before show(), so the first exposure cannot be missed.
    startup_marks::markFirstFrame(&window);
    window.show();
    startup_marks::mark("shown");
    return QApplication::exec();
}
