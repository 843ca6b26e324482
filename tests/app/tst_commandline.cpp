#include "color/ColorForms.h"
#include "color/ColorTemplate.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

// The program with the arguments, nothing of the caller's display or locale reaching it; the
// locale given where one is, none at all otherwise.
struct Run {
    int status = -1;
    QString output;
    QString errors;
};

Run runProgram(const QStringList& arguments, const QString& platform = {},
               const QString& locale = QStringLiteral("C.UTF-8")) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANG", "LANGUAGE",
                             "LC_ALL", "LC_CTYPE", "LC_MESSAGES"})
        environment.remove(QString::fromLatin1(name));
    if (!platform.isEmpty())
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    if (!locale.isEmpty())
        environment.insert(QStringLiteral("LANG"), locale);

    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TONARIK_BINARY), arguments);
    if (!program.waitForFinished(20000) || program.exitStatus() != QProcess::NormalExit)
        return {};
    return {program.exitCode(), QString::fromUtf8(program.readAllStandardOutput()),
            QString::fromUtf8(program.readAllStandardError())};
}

QString qStringOf(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

// The command line, read before any display is opened: --help and --version answer and end,
// a mistyped option or a stray argument is refused with a clear message, and Qt's own options
// still reach Qt. A pick whose colour could not be written is refused before it starts, with
// a message that names what is wrong, and --help lists every form and field there is.
class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void answersBeforeAnyDisplay_data();
    void answersBeforeAnyDisplay();
    void refusesAPickBeforeItStarts_data();
    void refusesAPickBeforeItStarts();
    void helpListsEveryFormAndField();
    void helpNamesTheProgramInLettersTheTerminalShows_data();
    void helpNamesTheProgramInLettersTheTerminalShows();
};

void TestCommandLine::answersBeforeAnyDisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("platform"); // QT_QPA_PLATFORM, or empty for none and no display
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errors");

    const QString help = QStringLiteral("Usage: tonarik [options]");
    const QString version = QStringLiteral("tonarik %1\n").arg(QStringLiteral(TONARIK_VERSION));
    const QString unknown = QStringLiteral("tonarik: Unknown option '--frobnicate'.");
    const QString noSuchPlatform =
        QStringLiteral("the platform plugin \"nosuchplatform\" is not installed");

    QTest::newRow("--help, no display") << QStringList{"--help"} << "" << 0 << help << "";
    QTest::newRow("-h, no display") << QStringList{"-h"} << "" << 0 << help << "";
    QTest::newRow("--version, no display") << QStringList{"--version"} << "" << 0 << version << "";
    QTest::newRow("-v, no display") << QStringList{"-v"} << "" << 0 << version << "";
    QTest::newRow("Qt's options beside --version")
        << QStringList{"-platform", "offscreen", "-style", "fusion", "-reverse", "--version"} << ""
        << 0 << version << "";
    QTest::newRow("unknown option, no display")
        << QStringList{"--frobnicate"} << "" << 2 << "" << unknown;
    // Offscreen, a window that opened would keep the program running past the test's patience.
    QTest::newRow("unknown option opens no window, named with the one dash it was typed with")
        << QStringList{"-frobnicate"} << "offscreen" << 2 << ""
        << "tonarik: Unknown option '-frobnicate'.";
    QTest::newRow("unknown option named without the value given to it")
        << QStringList{"--frobnicate=3"} << "" << 2 << "" << unknown;
    QTest::newRow("--pick with no display says so")
        << QStringList{"--pick", "--copy"} << "" << 2 << ""
        << "DISPLAY is not set";
    QTest::newRow("stray argument") << QStringList{"colours.txt"} << "offscreen" << 2 << ""
                                    << "unexpected argument 'colours.txt'";
    QTest::newRow("Qt's option without its value") << QStringList{"-platform"} << "" << 2 << ""
                                                   << "Missing value after '-platform'";
    // The platform named on the command line is Qt's to load; it is not there, so the program
    // tells that it is not installed.
    QTest::newRow("-platform reaches Qt")
        << QStringList{"-platform", "nosuchplatform"} << "offscreen" << 2 << "" << noSuchPlatform;

    // Qt's options that take a value, as Qt documents them, each given with one: were the value
    // taken for an argument of the program's, it would be refused, and the platform named
    // after it would never be reached.
    const QStringList valueOptions = {"-platformpluginpath",
                                      "-platformtheme",
                                      "-plugin",
                                      "-qwindowgeometry",
                                      "-qwindowicon",
                                      "-qwindowtitle",
                                      "-session",
                                      "-style",
                                      "-stylesheet",
                                      "-display",
                                      "-geometry",
                                      "-title",
                                      "-icon",
                                      "-name",
                                      "-visual",
                                      "-dialogs",
                                      "-fontengine"};
    for (const QString& option : valueOptions)
        QTest::addRow("%s takes its value", qPrintable(option))
            << QStringList{option, "value", "-platform", "nosuchplatform"} << "offscreen" << 2 << ""
            << noSuchPlatform;
    // The QML debugger's value is joined to it, as Qt reads it.
    QTest::newRow("-qmljsdebugger takes its value")
        << QStringList{"-qmljsdebugger=port:3768", "-platform", "nosuchplatform"} << "offscreen"
        << 2 << "" << noSuchPlatform;
}

void TestCommandLine::answersBeforeAnyDisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, platform);
    QFETCH(int, status);
    QFETCH(QString, output);
    QFETCH(QString, errors);

    const Run run = runProgram(arguments, platform);
    QCOMPARE(run.status, status);
    if (output.isEmpty())
        QVERIFY2(run.output.isEmpty(), qPrintable(run.output));
    else
        QVERIFY2(run.output.startsWith(output), qPrintable(run.output));
    if (errors.isEmpty())
        QVERIFY2(run.errors.isEmpty(), qPrintable(run.errors));
    else
        QVERIFY2(run.errors.contains(errors), qPrintable(run.errors));
}

void TestCommandLine::refusesAPickBeforeItStarts_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("named"); // what the message must name

    QTest::newRow("unknown form") << QStringList{"--pick", "--format=hexa"} << "'hexa'";
    QTest::newRow("a form's name in capitals") << QStringList{"--pick", "--format=HEX"} << "'HEX'";
    QTest::newRow("no form at all") << QStringList{"--pick", "--format="} << "''";
    QTest::newRow("unknown form, given as a word of its own")
        << QStringList{"--pick", "--format", "css"} << "'css'";
    QTest::newRow("unknown field of a template")
        << QStringList{"--pick", "--format={r} {red}"} << "'{red}'";
    QTest::newRow("a template's field not closed")
        << QStringList{"--pick", "--format=#{hex"} << "'{hex'";
    QTest::newRow("a template's lone closing brace")
        << QStringList{"--pick", "--format={r}}"} << "'}'";
    QTest::newRow("--format without --pick") << QStringList{"--format=hex"} << "'--format'";
    QTest::newRow("--lowercase without --pick") << QStringList{"--lowercase"} << "'--lowercase'";
    QTest::newRow("--copy without --pick, named as typed") << QStringList{"-copy"} << "'-copy'";
    QTest::newRow("--format without its value")
        << QStringList{"--pick", "--format"} << "'--format'";
    QTest::newRow("a stray argument beside --pick") << QStringList{"--pick", "hex"} << "'hex'";
}

void TestCommandLine::refusesAPickBeforeItStarts() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);

    // No display is set, so a pick that started would end with its own message about that.
    const Run run = runProgram(arguments);
    QCOMPARE(run.status, 2);
    QVERIFY2(run.output.isEmpty(), qPrintable(run.output));
    QVERIFY2(run.errors.startsWith(QLatin1String("tonarik: ")), qPrintable(run.errors));
    QVERIFY2(run.errors.contains(named), qPrintable(run.errors));
    QVERIFY2(!run.errors.contains(QLatin1String("display")), qPrintable(run.errors));
}

void TestCommandLine::helpListsEveryFormAndField() {
    const Run run = runProgram({QStringLiteral("--help")});
    QCOMPARE(run.status, 0);
    const QStringList lines = run.output.split(QLatin1Char('\n'));
    // A line of the list: the name, then what it writes for the help's own example colour.
    const auto lists = [&lines](const QString& name, const QString& written) {
        const QRegularExpression line(
            QStringLiteral("^ +%1 +%2$")
                .arg(QRegularExpression::escape(name), QRegularExpression::escape(written)));
        return std::any_of(lines.begin(), lines.end(),
                           [&line](const QString& one) { return line.match(one).hasMatch(); });
    };
    const color::ColorValue example = 14184595;
    for (const color::ColorFormEntry& entry : color::kColorForms) {
        const QString written = QString::fromStdString(
            color::colorInForm(entry.form, example, color::LetterCase::Upper));
        QVERIFY2(
            lists(qStringOf(entry.shortName), written),
            qPrintable(QStringLiteral("no line for the form %1").arg(qStringOf(entry.shortName))));
    }
    for (const color::TemplateFieldEntry& entry : color::kTemplateFields) {
        const QString field = QLatin1Char('{') + qStringOf(entry.name) + QLatin1Char('}');
        const QString written = QString::fromStdString(
            color::fieldText(entry.field, example, color::LetterCase::Upper));
        QVERIFY2(lists(field, written),
                 qPrintable(QStringLiteral("no line for the field %1").arg(field)));
    }
}

void TestCommandLine::helpNamesTheProgramInLettersTheTerminalShows_data() {
    QTest::addColumn<QString>("locale"); // LANG, or empty for none
    QTest::addColumn<QString>("name");
    QTest::newRow("UTF-8, in Cyrillic") << "C.UTF-8"
                                        << "Тонарик";
    QTest::newRow("no locale, in Latin letters") << ""
                                                 << "Tonarik";
    QTest::newRow("C, in Latin letters") << "C"
                                         << "Tonarik";
    QTest::newRow("POSIX, in Latin letters") << "POSIX"
                                             << "Tonarik";
    QTest::newRow("a locale that is not installed, in Latin letters") << "xx_XX.UTF-8"
                                                                      << "Tonarik";
}

void TestCommandLine::helpNamesTheProgramInLettersTheTerminalShows() {
    QFETCH(QString, locale);
    QFETCH(QString, name);

    const Run run = runProgram({QStringLiteral("--help")}, {}, locale);
    QCOMPARE(run.status, 0);
    QVERIFY2(run.output.contains(name + QLatin1Char(',')), qPrintable(run.output));
    // Nothing else is Cyrillic in the help: in Latin letters it has none left.
    if (name.front().unicode() < 0x80)
        QVERIFY2(!run.output.contains(QRegularExpression(QStringLiteral("[\\x{0400}-\\x{04FF}]"))),
                 qPrintable(run.output));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
