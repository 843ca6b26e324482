#include <QProcess>
#include <QTest>

// The command line, read before any display is opened: --help and --version answer and end,
// a mistyped option or a stray argument is refused with a clear message, and Qt's own options
// still reach Qt.
class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void answersBeforeAnyDisplay_data();
    void answersBeforeAnyDisplay();
};

void TestCommandLine::answersBeforeAnyDisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("platform"); // QT_QPA_PLATFORM, or empty for none and no display
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errors");

    const QString help = QStringLiteral("Usage: tonarik [options]");
    const QString version = QStringLiteral("tonarik %1\n").arg(QStringLiteral(TONARIK_VERSION));
    const QString unknown = QStringLiteral("tonarik: Unknown option 'frobnicate'.");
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
    QTest::newRow("unknown option opens no window")
        << QStringList{"-frobnicate"} << "offscreen" << 2 << "" << unknown;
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

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    if (!platform.isEmpty())
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);

    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TONARIK_BINARY), arguments);
    QVERIFY2(program.waitForFinished(20000), "the program was still running");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    const QString said = QString::fromUtf8(program.readAllStandardOutput());
    const QString complained = QString::fromUtf8(program.readAllStandardError());
    QCOMPARE(program.exitCode(), status);
    if (output.isEmpty())
        QVERIFY2(said.isEmpty(), qPrintable(said));
    else
        QVERIFY2(said.startsWith(output), qPrintable(said));
    if (errors.isEmpty())
        QVERIFY2(complained.isEmpty(), qPrintable(complained));
    else
        QVERIFY2(complained.contains(errors), qPrintable(complained));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
