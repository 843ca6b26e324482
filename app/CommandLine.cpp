/*
 * Turns the argument list into a request to run, show a text or refuse, and neither prints nor
 * ends the program itself. The parser is told the program's own two options and a table of Qt's,
 * so an option outside both fails to parse and becomes a refusal. The checks run in a fixed order,
 * and the first that applies decides the answer.
 */
#include "CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <array>

namespace app {

namespace {

struct QtOption {
    const char* name;
    // Tells whether the next word belongs to the option. Were it false for "platform", the "xcb"
    // of "-platform xcb" would count as a stray argument and be refused.
    bool takesValue;
};

// The options that Qt's application objects and platform plugins take from the command line
// themselves. They are known here only so that they are not refused; Qt reads them later.
constexpr std::array<QtOption, 25> kQtOptions{{
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"session", true},
    {"qmljsdebugger", true},
    {"style", true},
    {"stylesheet", true},
    {"reverse", false},
    {"widgetcount", false},
    {"testability", false},
    // X11
    {"display", true},
    {"geometry", true},
    {"title", true},
    {"icon", true},
    {"name", true},
    {"visual", true},
    {"sync", false},
    {"nograb", false},
    {"dograb", false},
    // Windows
    {"dialogs", true},
    {"fontengine", true},
}};

QString programName() {
    return QCoreApplication::applicationName();
}

QString helpText() {
    return QStringLiteral(
               "Usage: %1 [options]\n"
               "Тонарик, a colour picker: it shows one colour as a Windows colour number,\n"
               "a web hex code and a web colour name.\n"
               "\n"
               "Options:\n"
               "  -h, --help     Show this help and end.\n"
               "  -v, --version  Show the version and end.\n"
               "\n"
               "Qt's own options, such as -platform <name>, -style <name> or -reverse,\n"
               "are passed on to Qt. See the %1(1) manual page.\n")
        .arg(programName());
}

CommandLineRequest refusal(const QString& why) {
    // Both texts go in with one arg() call, so a "%1" typed by the user and quoted in why is not
    // taken for a place to fill.
    return {
        CommandLineRequest::Action::Refuse,
        QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n").arg(programName(), why)};
}

} // namespace

CommandLineRequest readCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // Qt's options are written with one dash: "-platform xcb".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);
    for (const QtOption& qt : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name));
        // A value name is what makes the parser expect a value; without one the option is a plain
        // switch.
        if (qt.takesValue)
            option.setValueName(QStringLiteral("value"));
        parser.addOption(option);
    }

    // parse() only reports failure, where process() would print and exit by itself. An unknown
    // option is refused here even beside --help.
    if (!parser.parse(arguments))
        return refusal(parser.errorText());
    if (parser.isSet(help))
        return {CommandLineRequest::Action::ShowHelp, helpText()};
    // Help has been tested already, so "-h -v" shows the help.
    if (parser.isSet(version))
        return {
            CommandLineRequest::Action::ShowVersion,
            QStringLiteral("%1 %2\n").arg(programName(), QCoreApplication::applicationVersion())};
    if (!parser.positionalArguments().isEmpty())
        return refusal(QStringLiteral("unexpected argument '%1': the program takes no file or "
                                      "other argument.")
                           .arg(parser.positionalArguments().first()));
    // The default request: Run, with an empty text.
    return {};
}

} // namespace app
