#pragma once

#include "app/PickRequest.h"

#include <QString>
#include <QStringList>

// The program's command line. It takes no file or argument of its own, only options: --help,
// --version, and --pick with the options that go with it; Qt's own options (-platform, -style,
// -reverse and the rest) are let through to Qt. It is read before any window or display is
// opened, so that --help, --version and a mistyped option work where no display is at hand, and
// a pick that could not write its colour is refused before it starts.
namespace app {

struct CommandLineRequest {
    enum class Action {
        Run,             // open the main window
        Pick,            // pick a colour from the screen without the window, as `pick` says
        KeepOnClipboard, // keep `text` on the clipboard until another program takes it
        ShowHelp,        // print text on the output stream and end with status 0
        ShowVersion,     // the same
        Refuse,          // print text on the error stream and end with kRefusedStatus
    };

    Action action = Action::Run;
    QString text;
    PickRequest pick;
};

inline constexpr int kRefusedStatus = 2;

// How the terminal shows the program's Russian name: in Cyrillic where the user's locale writes
// UTF-8, in Latin letters elsewhere, as the manual page does.
enum class Script { Cyrillic, Latin };

// The command line's words, the program's name first.
CommandLineRequest readCommandLine(const QStringList& arguments, Script script);

// The option that keeps a text on the clipboard, for the process that --pick --copy starts.
QStringList keepOnClipboardArguments(const QString& text);

} // namespace app
