#pragma once

#include <QString>
#include <QStringList>

// The program's command line. It takes no file or argument of its own, only --help and
// --version; Qt's own options (-platform, -style, -reverse and the rest) are let through to Qt.
// It is read before any window or display is opened, so that --help, --version and a mistyped
// option work where no display is at hand.
namespace app {

struct CommandLineRequest {
    enum class Action {
        Run,         // open the main window
        ShowHelp,    // print text on the output stream and end with status 0
        ShowVersion, // the same
        Refuse,      // print text on the error stream and end with kRefusedStatus
    };

    Action action = Action::Run;
    QString text;
};

inline constexpr int kRefusedStatus = 2;

// The command line's words, the program's name first.
CommandLineRequest readCommandLine(const QStringList& arguments);

} // namespace app
