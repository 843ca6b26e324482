#include "output/ReadoutBox.h"
#include "support/MainWindowFixture.h"
#include "support/WindowDriving.h"

#include <QClipboard>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>

using namespace driving;

// "Копировать" and the three choices beside the readouts, read back from the clipboard.
class TestClipboardCopy : public MainWindowFixture {
    Q_OBJECT

private slots:
    void init();

    void copiesTheChosenReadout_data();
    void copiesTheChosenReadout();
    void copiesWhatTheBoxShows_data();
    void copiesWhatTheBoxShows();
    void emptyNameEmptiesTheClipboard();
    void secondCopyLeavesTheSameText();

private:
    void copy() { QTest::mouseClick(ui().copyButton, Qt::LeftButton); }
    void swatch(int number) { clickSwatch(ui().swatchView, number); }
};

void TestClipboardCopy::init() {
    MainWindowFixture::init();
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
}

void TestClipboardCopy::copiesTheChosenReadout_data() {
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("copied");

    QTest::newRow("hex code, chosen at start") << ""
                                               << "#9370D8";
    QTest::newRow("decimal value") << "copyDecimalChoice"
                                   << "14184595";
    QTest::newRow("hex code") << "copyHexChoice"
                              << "#9370D8";
    QTest::newRow("name") << "copyNameChoice"
                          << "mediumpurple";
}

void TestClipboardCopy::copiesTheChosenReadout() {
    QFETCH(QString, choice);
    QFETCH(QString, copied);

    if (!choice.isEmpty())
        QTest::mouseClick(mainWindow().findChild<QRadioButton*>(choice), Qt::LeftButton);
    copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
}

void TestClipboardCopy::copiesWhatTheBoxShows_data() {
    QTest::addColumn<QString>("pick");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("copied");

    QTest::newRow("hex code in lower case") << "lower case"
                                            << "copyHexChoice"
                                            << "#9370d8";
    QTest::newRow("list text with its capital") << "list Aliceblue"
                                                << "copyNameChoice"
                                                << "Aliceblue";
    QTest::newRow("list text Aqua") << "list Aqua"
                                    << "copyNameChoice"
                                    << "Aqua";
    QTest::newRow("table name after the same swatch") << "list Aqua, swatch 135"
                                                      << "copyNameChoice"
                                                      << "cyan или aqua";
    QTest::newRow("joined Cyrillic name, magenta") << "swatch 130"
                                                   << "copyNameChoice"
                                                   << "magenta или fuchsia";
    QTest::newRow("decimal value after a pick") << "swatch 1"
                                                << "copyDecimalChoice"
                                                << "0";
}

void TestClipboardCopy::copiesWhatTheBoxShows() {
    QFETCH(QString, pick);
    QFETCH(QString, choice);
    QFETCH(QString, copied);

    if (pick == QLatin1String("lower case"))
        QTest::mouseClick(ui().lowerCaseButton, Qt::LeftButton);
    if (pick.startsWith(QLatin1String("list"))) {
        QTest::mouseClick(ui().listViewChoice, Qt::LeftButton);
        clickEntry(ui().nameList, pick.contains(QLatin1String("Aqua")) ? 2 : 0);
        QTest::mouseClick(ui().swatchViewChoice, Qt::LeftButton);
    }
    if (const qsizetype at = pick.indexOf(QLatin1String("swatch ")); at >= 0)
        swatch(pick.mid(at + 7).toInt());
    QTest::mouseClick(mainWindow().findChild<QRadioButton*>(choice), Qt::LeftButton);
    copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    // Plain text, with the Cyrillic letters intact.
    const QMimeData* offered = QGuiApplication::clipboard()->mimeData();
    QVERIFY(offered->hasText());
    QCOMPARE(offered->text(), copied);
}

void TestClipboardCopy::emptyNameEmptiesTheClipboard() {
    QTest::keyClick(ui().redTrackBar, Qt::Key_Right);
    QCOMPARE(ui().nameBox->text(), QString());
    QTest::mouseClick(ui().copyNameChoice, Qt::LeftButton);
    copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());
}

void TestClipboardCopy::secondCopyLeavesTheSameText() {
    swatch(135);
    QTest::mouseClick(ui().copyNameChoice, Qt::LeftButton);
    copy();
    copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("cyan или aqua"));
    // The keyboard reaches the button as well.
    QTest::mouseClick(ui().copyDecimalChoice, Qt::LeftButton);
    ui().copyButton->setFocus();
    QTest::keyClick(ui().copyButton, Qt::Key_Space);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("16776960"));
}

QTEST_MAIN(TestClipboardCopy)
#include "tst_clipboardcopy.moc"
