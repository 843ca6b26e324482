#include <QProcess>
#include <QTest>

// Started where no display can be reached, the program says so in one line and exits with a
// status of its own, instead of Qt's abort.
class TestNoDisplay : public QObject {
    Q_OBJECT

private slots:
    void saysSoAndExits_data();
    void saysSoAndExits();
};

void TestNoDisplay::saysSoAndExits_data() {
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("display");

    QTest::newRow("default platform, no display set") << ""
                                                      << "";
    QTest::newRow("X11 asked for, no display set") << "xcb"
                                                   << "";
    QTest::newRow("X11 display that is not there") << "xcb"
                                                   << ":987";
}

void TestNoDisplay::saysSoAndExits() {
    QFETCH(QString, platform);
    QFETCH(QString, display);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    if (!platform.isEmpty())
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    if (!display.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), display);

    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TONARIK_BINARY), {});
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 2);
    const QStringList lines =
        QString::fromLocal8Bit(program.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains(QStringLiteral("display")), qPrintable(lines.first()));
}

QTEST_GUILESS_MAIN(TestNoDisplay)
#include "tst_nodisplay.moc"
