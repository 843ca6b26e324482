#include "platform/TextBox.h"
#include "support/Ink.h"
#include "support/MainWindowFixture.h"

#include <QPushButton>
#include <QTest>

#include <memory>

using ink::inkOf;

// With the default font, every readout and button caption shows whole in its fixed box: the
// same text in a roomier box of the same kind shows no more ink.
class TestLegibility : public MainWindowFixture {
    Q_OBJECT

private slots:
    void readoutsShowWhole_data();
    void readoutsShowWhole();
    void buttonCaptionsShowWhole_data();
    void buttonCaptionsShowWhole();
};

void TestLegibility::readoutsShowWhole_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");

    QTest::newRow("red level") << "redLevelBox"
                               << "255";
    QTest::newRow("green level") << "greenLevelBox"
                                 << "188";
    QTest::newRow("blue level") << "blueLevelBox"
                                << "208";
    QTest::newRow("decimal value") << "decimalBox"
                                   << "16777215";
    QTest::newRow("hex code, widest letters") << "hexBox"
                                              << "#DDDDDD";
    QTest::newRow("hex code, lower case") << "hexBox"
                                          << "#dddddd";
    QTest::newRow("name") << "nameBox"
                          << "mediumpurple";
    QTest::newRow("joined Cyrillic name") << "nameBox"
                                          << "cyan или aqua";
    QTest::newRow("name with descenders") << "nameBox"
                                          << "lightgrey";
}

void TestLegibility::readoutsShowWhole() {
    QFETCH(QString, box);
    QFETCH(QString, text);

    auto* readout = mainWindow().findChild<platform::TextBox*>(box);
    QVERIFY(readout != nullptr);
    readout->showText(text);
    platform::TextBox roomy(text);
    roomy.setPalette(readout->palette());
    roomy.resize(readout->width() + 60, readout->height() + 20);
    QVERIFY(inkOf(readout).isValid());
    QCOMPARE(inkOf(readout).size(), inkOf(&roomy).size());
}

void TestLegibility::buttonCaptionsShowWhole_data() {
    QTest::addColumn<QString>("button");
    QTest::newRow("help") << "helpButton";
    QTest::newRow("exit") << "exitButton";
    QTest::newRow("copy") << "copyButton";
}

void TestLegibility::buttonCaptionsShowWhole() {
    QFETCH(QString, button);

    auto* pushButton = mainWindow().findChild<QPushButton*>(button);
    QVERIFY(pushButton != nullptr);
    QPushButton roomy(pushButton->text());
    roomy.resize(pushButton->width() + 60, pushButton->height() + 20);
    QVERIFY(inkOf(pushButton).isValid());
    QCOMPARE(inkOf(pushButton).size(), inkOf(&roomy).size());
}

QTEST_MAIN(TestLegibility)
#include "tst_legibility.moc"
