/*
 * Turns the words of the command line into one CommandLineRequest, without printing anything or
 * ending the process: help, version and refusals come back as text inside the request.
 * readCommandLine declares the options to a parser, then tests what was found in a fixed order and
 * returns at the first case that applies. A pick's form or template is worked out by formatOf,
 * which hands back either a format or a finished refusal. keepOnClipboardArguments goes the other
 * way and writes the argument that readCommandLine understands in the process started to keep a
 * text.
 */
#include "CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace app {

namespace {

// The name is stored without dashes. takesValue must match what Qt does: were "platform" marked
// false, the "xcb" of "-platform xcb" would be left over as a positional argument and the whole
// command line refused.
struct QtOption {
    const char* name;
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

// The colour every example of the help is written for: the one the window starts on.
constexpr color::ColorValue kExampleColor = 14184595;

// Shared by the reader and the writer of this option, so that the two cannot drift apart. The help
// text does not list it.
const QString kKeepOnClipboard = QStringLiteral("keep-on-clipboard");

// Read at each call and not stored, so the application's name has to be set before readCommandLine
// builds a text.
QString programName() {
    return QCoreApplication::applicationName();
}

// Passes the length along, because a string_view need not end in a null character.
QString qStringOf(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// "  decimal     14184595", one line for each form, in the menu's order.
QString formLines() {
    QString lines;
    // The width of -10 pads on the right: "decimal" gets three blanks, and one more from the
    // pattern, before its value. A name longer than ten characters would push its value out of the
    // column.
    for (const color::ColorFormEntry& entry : color::kColorForms)
        lines += QStringLiteral("  %1 %2\n")
                     .arg(qStringOf(entry.shortName), -10)
                     .arg(QString::fromStdString(
                         color::colorInForm(entry.form, kExampleColor, color::LetterCase::Upper)));
    return lines;
}

// "  {r}         147", one line for each field of a template.
QString fieldLines() {
    QString lines;
    // The braces count towards the ten columns, so "{r}" is followed by seven blanks of padding.
    for (const color::TemplateFieldEntry& entry : color::kTemplateFields)
        lines += QStringLiteral("  %1 %2\n")
                     .arg(QLatin1Char('{') + qStringOf(entry.name) + QLatin1Char('}'), -10)
                     .arg(QString::fromStdString(
                         color::fieldText(entry.field, kExampleColor, color::LetterCase::Upper)));
    return lines;
}

QString helpText(Script script) {
    // All five places are filled by a single arg call, which does not look for place marks inside
    // the texts it inserts. %1 stands both in the usage line and in the last one.
    return QStringLiteral(
               "Usage: %1 [options]\n"
               "%2, a colour picker: it shows one colour as a Windows colour number,\n"
               "a web hex code and a web colour name.\n"
               "\n"
               "Options:\n"
               "  -h, --help     Show this help and end.\n"
               "  -v, --version  Show the version and end.\n"
               "  --pick         Pick a colour from the screen without the window, and\n"
               "                 write it on the output stream. On X11 aim with the mouse,\n"
               "                 or with the arrow keys by one pixel (with Shift by ten);\n"
               "                 a click, Enter or Space picks, Escape or a right-click\n"
               "                 gives up. Where the screen cannot be read, as on Wayland,\n"
               "                 the desktop's own colour picker is asked.\n"
               "  --format=FORM  With --pick: the form to write the colour in, hex unless\n"
               "                 told, or a template, any text with fields in braces.\n"
               "  --lowercase    With --pick: hex digits in lower case, in every form.\n"
               "  --copy         With --pick: put the colour on the clipboard as well; a\n"
               "                 process of the program keeps it there in the background\n"
               "                 until another program takes the clipboard.\n"
               "\n"
               "The forms, as they write the colour %3:\n"
               "%4"
               "The name form writes nothing, and --pick ends with status 1, for a colour\n"
               "without a name.\n"
               "\n"
               "The fields of a template, as they write the same colour; {{ and }} write\n"
               "a brace, and {name} is empty for a colour without a name:\n"
               "%5"
               "For example: --format='{r} {g} {b}' or --format='Color({rf}f, {gf}f, {bf}f)'.\n"
               "\n"
               "Exit status of --pick: 0 with the colour written, 1 when nothing was\n"
               "picked, 2 where no pick is possible (no display, or no desktop portal\n"
               "where one is needed) or the command line is refused.\n"
               "\n"
               "Qt's own options, such as -platform <name>, -style <name> or -reverse,\n"
               "are passed on to Qt. See the %1(1) manual page.\n")
        .arg(programName(),
             script == Script::Cyrillic ? QStringLiteral("Тонарик") : QStringLiteral("Tonarik"),
             QString::fromStdString(color::colorInForm(color::ColorForm::HexCode, kExampleColor,
                                                       color::LetterCase::Upper)),
             formLines(), fieldLines());
}

CommandLineRequest refusal(const QString& why) {
    // Both texts go in with one arg call, so a "%1" that the user typed and that is quoted in the
    // reason stays as typed. The pick part keeps its defaults.
    return {
        CommandLineRequest::Action::Refuse,
        QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n").arg(programName(), why),
        {}};
}

// The option as the user typed it, its dashes and all, for an option that the parser names
// without them; the name itself where no word of the command line gives it.
QString asTyped(const QStringList& arguments, const QString& name) {
    // Starts at 1 to pass over the program's own path, and ends at a bare "--", after which the
    // parser takes no word for an option.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& word = arguments.at(i);
        if (word == QLatin1String("--"))
            break;
        // Cuts a joined value off: "--colour=red" becomes "--colour", which has two dashes and
        // matches the name "colour".
        QString option = word.section(QLatin1Char('='), 0, 0);
        qsizetype dashes = 0;
        while (dashes < option.size() && option.at(dashes) == QLatin1Char('-'))
            ++dashes;
        // Without the test for a dash, a plain word equal to the name, such as another option's
        // value, would be returned instead of the option.
        if (dashes > 0 && option.mid(dashes) == name)
            return option;
    }
    return name;
}

QString formNames() {
    QStringList names;
    for (const color::ColorFormEntry& entry : color::kColorForms)
        names << qStringOf(entry.shortName);
    return names.join(QStringLiteral(", "));
}

QString fieldNames() {
    QStringList names;
    for (const color::TemplateFieldEntry& entry : color::kTemplateFields)
        names << QLatin1Char('{') + qStringOf(entry.name) + QLatin1Char('}');
    return names.join(QLatin1Char(' '));
}

// The form or the template that --format names; a refusal that names what is wrong.
std::variant<CommandLineRequest, decltype(PickRequest::format)> formatOf(const QString& value) {
    const std::string text = value.toStdString();
    // The template test comes first, so a text it accepts is never looked up among the form names.
    if (color::isTemplate(text)) {
        color::ColorTemplate::Reading reading = color::ColorTemplate::read(text);
        if (!reading.colorTemplate)
            return refusal(QStringLiteral("the template '%1' of --format: %2; the fields are %3.")
                               .arg(value, QString::fromStdString(reading.error), fieldNames()));
        // The template sits inside a local object, so without the move it would be copied into the
        // result.
        return std::move(*reading.colorTemplate);
    }
    const auto* entry =
        std::find_if(color::kColorForms.begin(), color::kColorForms.end(),
                     [&text](const color::ColorFormEntry& e) { return e.shortName == text; });
    // The match is exact, upper and lower case included; a near miss is refused with the list of
    // valid names.
    if (entry == color::kColorForms.end())
        return refusal(QStringLiteral("unknown form '%1' of --format: the forms are %2, or a "
                                      "template with fields in braces.")
                           .arg(value, formNames()));
    return entry->form;
}

} // namespace

CommandLineRequest readCommandLine(const QStringList& arguments, Script script) {
    QCommandLineParser parser;
    // Qt's options are written with one dash: "-platform xcb".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption pick(QStringLiteral("pick"));
    // The third argument, the value's name, is what makes the option take a value.
    const QCommandLineOption format(QStringLiteral("format"), QString(), QStringLiteral("form"));
    const QCommandLineOption lowercase(QStringLiteral("lowercase"));
    const QCommandLineOption copy(QStringLiteral("copy"));
    const QCommandLineOption keep(kKeepOnClipboard, QString(), QStringLiteral("text"));
    for (const QCommandLineOption* option :
         {&help, &version, &pick, &format, &lowercase, &copy, &keep})
        parser.addOption(*option);
    for (const QtOption& qt : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name));
        // Only a value name that is not empty tells the parser to expect a value. The word itself
        // is not shown, as the help is written by hand.
        if (qt.takesValue)
            option.setValueName(QStringLiteral("value"));
        parser.addOption(option);
    }

    // parse() only reports failure, whereas process() would print a message and end the program
    // itself. Since this comes before the test for help, "--help" beside an unknown option is
    // refused too.
    if (!parser.parse(arguments)) {
        // Unknown options are reported first, and only the first of them. Other failures, such as
        // a missing value, use the parser's own wording.
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty())
            return refusal(QStringLiteral("Unknown option '%1'.")
                               .arg(asTyped(arguments, unknown.constFirst())));
        return refusal(parser.errorText());
    }
    if (parser.isSet(help))
        return {CommandLineRequest::Action::ShowHelp, helpText(script), {}};
    if (parser.isSet(version))
        return {
            CommandLineRequest::Action::ShowVersion,
            QStringLiteral("%1 %2\n").arg(programName(), QCoreApplication::applicationVersion()),
            {}};
    if (!parser.positionalArguments().isEmpty())
        return refusal(QStringLiteral("unexpected argument '%1': the program takes no file or "
                                      "other argument.")
                           .arg(parser.positionalArguments().first()));
    // Tested before --pick, so the keeping wins and the pick options beside it are ignored.
    if (parser.isSet(keep))
        return {CommandLineRequest::Action::KeepOnClipboard, parser.value(keep), {}};
    if (!parser.isSet(pick)) {
        // These would have no effect without --pick, so they are refused instead of being dropped
        // silently. The first one set in this list is named, whatever order they were typed in.
        for (const QCommandLineOption* option : {&format, &lowercase, &copy})
            if (parser.isSet(*option))
                return refusal(QStringLiteral("'%1' goes with '--pick'.")
                                   .arg(asTyped(arguments, option->names().constFirst())));
        return {};
    }

    CommandLineRequest request{CommandLineRequest::Action::Pick, {}, {}};
    if (parser.isSet(format)) {
        // If --format is given more than once, the parser returns the last value. Without it the
        // request keeps PickRequest's default format.
        auto read = formatOf(parser.value(format));
        if (auto* refused = std::get_if<CommandLineRequest>(&read))
            return std::move(*refused);
        // Index 1 is the format alternative, the only one left once the refusal has been ruled
        // out.
        request.pick.format = std::move(std::get<1>(read));
    }
    if (parser.isSet(lowercase))
        request.pick.letterCase = color::LetterCase::Lower;
    request.pick.copy = parser.isSet(copy);
    return request;
}

QStringList keepOnClipboardArguments(const QString& text) {
    // Option and text form one word, so a text such as "-style" does not stand alone where Qt's
    // application object could take it for its own option. The single arg call leaves any "%1" in
    // the text unchanged.
    return {QStringLiteral("--%1=%2").arg(kKeepOnClipboard, text)};
}

} // namespace app
