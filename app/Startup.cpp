#include "Startup.h"

#include "StartupMarks.h"
#include "app/ClipboardKeeping.h"
#include "app/CommandLine.h"
#include "app/PickMode.h"
#include "platform/CharacterEncoding.h"
#include "platform/DisplayGuard.h"
#include "platform/FontFamily.h"
#include "platform/ProcessEnd.h"
#include "platform/ProcessHeap.h"
#include "platform/SessionBus.h"
#include "window/MainWindow.h"

#include <QApplication>

#include <clocale>
#include <cstdio>

namespace app {

namespace {

QStringList argumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

int openMainWindow() {
    MainWindow window;
    startup_marks::mark("MainWindow");
    startup_marks::markFirstFrame(&window);
    window.show();
    startup_marks::mark("shown");
    return QApplication::exec();
}

} // namespace

int start(int argc, char* argv[]) {
    startup_marks::mark("main");

    // 1. The command line, before anything else: --help, --version, a mistyped option and a
    //    pick that could not write its colour answer where no display is at hand, and open
    //    nothing. The help names the program in the letters the terminal shows.
    QCoreApplication::setApplicationName(QStringLiteral("tonarik"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TONARIK_VERSION));
    const CommandLineRequest request =
        readCommandLine(argumentsOf(argc, argv),
                        platform::environmentLocaleIsUtf8() ? Script::Cyrillic : Script::Latin);
    switch (request.action) {
    case CommandLineRequest::Action::ShowHelp:
    case CommandLineRequest::Action::ShowVersion:
        print(stdout, request.text);
        return 0;
    case CommandLineRequest::Action::Refuse:
        print(stderr, request.text);
        return kRefusedStatus;
    case CommandLineRequest::Action::Run:
    case CommandLineRequest::Action::Pick:
    case CommandLineRequest::Action::KeepOnClipboard:
        break;
    }

    // 2. No session bus started where there is none: before the application object, whose
    //    accessibility bridge looks for a bus as it starts.
    platform::keepSessionBusFromAutolaunching();
    // 3. One heap for every thread: before the first thread, the font configuration's, starts.
    platform::useOneHeapForEveryThread();
    // 4. The locale the application object would set, set now, before the font configuration is
    //    read, so that its numbers are read in the one locale throughout. The environment, which
    //    the reading takes in as it begins, the application object changes only once connected
    //    to the display, when it takes the launcher's startup notification from it.
    std::setlocale(LC_ALL, "");
    // 5. The font configuration read on a thread of its own while Qt connects to the display, so
    //    that the first text finds it read.
    platform::FontConfigurationReadAhead fontConfiguration;
    // 6. A start without a display ends with a line that says so, where Qt would abort: the guard
    //    stands from before the application object is made until it has found its screen.
    platform::DisplayGuard displayGuard("tonarik");
    QApplication application(argc, argv);
    startup_marks::mark("QApplication");
    if (!displayGuard.release())
        return platform::DisplayGuard::kNoDisplayStatus;
    // 7. Wayland and the desktop find the program's icon and name through its desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(TONARIK_APP_ID));
    // 8. What the first text needs, in this order: the reading done, before the character type
    //    changes and before the first font is asked for; window names in UTF-8 whatever the
    //    locale, now that the application object has taken the locale from the environment; and
    //    the application's font named by its family, before any window asks for a font.
    const auto prepareForText = [&fontConfiguration] {
        fontConfiguration.wait();
        platform::useUtf8CharacterEncoding();
        platform::nameApplicationFontByItsFamily();
    };

    // 9. What the command line asked for: a pick without the window, whose crosshair needs no
    //    text and comes before step 8, or the main window, after it.
    const int status = [&] {
        if (request.action == CommandLineRequest::Action::Pick)
            return pickFromTheScreen(request.pick, prepareForText);
        prepareForText();
        if (request.action == CommandLineRequest::Action::KeepOnClipboard)
            return keepOnClipboard(request.text);
        return openMainWindow();
    }();
    // 10. The end, every window gone: at once where tearing the windowing system down can hang,
    //     before the application object goes.
    platform::endAtOnceWhereTheTeardownCanHang(status);
    return status;
}

} // namespace app
