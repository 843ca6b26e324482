/*
 * Clicks and keys the case buttons in a whole main window and reads the effect from its boxes. The
 * tests take the window as they find it, with mediumpurple shown in upper case, and compare the
 * hex box with a literal code or with the shown colour's own code. A joined snapshot of the other
 * readouts shows whether a switch touched more than the hex box. Some tests pick a colour before
 * the switch and some after it, since both orders must end in the same letter case.
 */
#include "output/ReadoutBox.h"
#include "support/MainWindowFixture.h"
#include "support/WindowDriving.h"

#include <QPushButton>
#include <QRadioButton>

using namespace driving;

// The two case buttons beside the hex box, and how every later pick follows them.
class TestCaseChoice : public MainWindowFixture {
    Q_OBJECT

private slots:
    void switchingRewritesOnlyTheHexBox();
    void theSelectedButtonAgainChangesNothing();
    void codesWithoutLettersReadTheSame();
    void everyRoadFollowsLowerCase_data();
    void everyRoadFollowsLowerCase();
    void listPickKeepsItsTextAcrossASwitch();
    void keyboardSwitchesToo();

private:
    QString othersNow() const;
};

// Joins seven readings into one string, so that a single comparison covers them and a failure
// prints both states. The hex box and the letter case are left out because a switch is meant to
// change them.
QString TestCaseChoice::othersNow() const {
    return QStringList{ui().redLevelBox->text(),
                       ui().greenLevelBox->text(),
                       ui().blueLevelBox->text(),
                       ui().decimalBox->text(),
                       ui().nameBox->text(),
                       QString::number(mainWindow().shownColor().value),
                       QString::number(ui().colorStrip->color())}
        .join(u'|');
}

void TestCaseChoice::switchingRewritesOnlyTheHexBox() {
    const QString others = othersNow();
    QTest::mouseClick(ui().lowerCaseButton, Qt::LeftButton);
    QVERIFY(ui().lowerCaseButton->isChecked() && !ui().upperCaseButton->isChecked());
    QCOMPARE(ui().hexBox->text(), QStringLiteral("#9370d8"));
    QCOMPARE(mainWindow().shownColor().letterCase, color::LetterCase::Lower);
    QCOMPARE(othersNow(), others);
    // The decimal value keeps blue in its high byte: 216 * 65536 + 112 * 256 + 147 = 14184595,
    // while the hex code puts red first.
    QCOMPARE(ui().decimalBox->text(), QStringLiteral("14184595"));
    QCOMPARE(ui().nameBox->text(), QStringLiteral("mediumpurple"));

    QTest::mouseClick(ui().upperCaseButton, Qt::LeftButton);
    QVERIFY(ui().upperCaseButton->isChecked() && !ui().lowerCaseButton->isChecked());
    QCOMPARE(ui().hexBox->text(), QStringLiteral("#9370D8"));
    QCOMPARE(othersNow(), others);
}

// Upper case is chosen at the start, so the first click already lands on a chosen button; of the
// two lower case clicks the second does.
void TestCaseChoice::theSelectedButtonAgainChangesNothing() {
    QTest::mouseClick(ui().upperCaseButton, Qt::LeftButton);
    QVERIFY(ui().upperCaseButton->isChecked());
    QCOMPARE(ui().hexBox->text(), QStringLiteral("#9370D8"));
    QTest::mouseClick(ui().lowerCaseButton, Qt::LeftButton);
    QTest::mouseClick(ui().lowerCaseButton, Qt::LeftButton);
    QVERIFY(ui().lowerCaseButton->isChecked());
    QCOMPARE(ui().hexBox->text(), QStringLiteral("#9370d8"));
}

void TestCaseChoice::codesWithoutLettersReadTheSame() {
    // 32768 is 128 * 256, green alone, and its code has digits only, so lower case leaves it as it
    // was.
    clickSwatch(ui().swatchView, 7); // green, 32768
    QCOMPARE(ui().hexBox->text(), QStringLiteral("#008000"));
    QTest::mouseClick(ui().lowerCaseButton, Qt::LeftButton);
    QCOMPARE(ui().hexBox->text(), QStringLiteral("#008000"));
}

void TestCaseChoice::everyRoadFollowsLowerCase_data() {
    QTest::addColumn<QString>("road");
    QTest::newRow("swatch") << "swatch";
    QTest::newRow("list entry") << "list";
    QTest::newRow("palette point") << "palette";
    QTest::newRow("track bar") << "slider";
}

// The case is chosen before the colour, so each road has to write its new code in the case already
// kept.
void TestCaseChoice::everyRoadFollowsLowerCase() {
    QFETCH(QString, road);

    QTest::mouseClick(ui().lowerCaseButton, Qt::LeftButton);
    if (road == QLatin1String("swatch")) {
        clickSwatch(ui().swatchView, 131); // dodgerblue, #1E90FF
    } else if (road == QLatin1String("list")) {
        QTest::mouseClick(ui().listViewChoice, Qt::LeftButton);
        clickEntry(ui().nameList, 41); // Dodgerblue
    } else if (road == QLatin1String("palette")) {
        QTest::mouseClick(ui().paletteViewChoice, Qt::LeftButton);
        // Measured from the contents' corner, so that a frame around the palette does not shift
        // the point.
        clickAt(ui().paletteView, ui().paletteView->contentsRect().topLeft() + QPoint(120, 30));
    } else {
        // Any road not named above ends here, so a new row in the table needs its own branch.
        QTest::keyClick(ui().blueTrackBar, Qt::Key_End);
    }
    const QString shown = ui().hexBox->text();
    QCOMPARE(shown, codeOf(mainWindow().shownColor().value).toLower());
    // Without a letter the comparison above would pass in either case, as it would for #008000.
    QVERIFY2(shown.contains(QRegularExpression(QStringLiteral("[a-f]"))), qPrintable(shown));
}

// The switch comes after the pick here. It must rewrite the code to #00ffff and yet leave the
// capital of "Aqua", which is the list's own text.
void TestCaseChoice::listPickKeepsItsTextAcrossASwitch() {
    QTest::mouseClick(ui().listViewChoice, Qt::LeftButton);
    clickEntry(ui().nameList, 2); // Aqua
    QTest::mouseClick(ui().lowerCaseButton, Qt::LeftButton);
    QCOMPARE(ui().hexBox->text(), QStringLiteral("#00ffff"));
    QCOMPARE(ui().nameBox->text(), QStringLiteral("Aqua"));
}

void TestCaseChoice::keyboardSwitchesToo() {
    // Tab reaches the selected button of the group; the arrow keys move the selection.
    ui().upperCaseButton->setFocus();
    QTest::keyClick(ui().upperCaseButton, Qt::Key_Down);
    QVERIFY(ui().lowerCaseButton->isChecked());
    QCOMPARE(ui().hexBox->text(), QStringLiteral("#9370d8"));
    // Sent to whichever widget has the focus, because the Down key should have moved the focus
    // along with the selection.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QVERIFY(ui().upperCaseButton->isChecked());
    QCOMPARE(ui().hexBox->text(), QStringLiteral("#9370D8"));
}

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it.
QTEST_MAIN(TestCaseChoice)
#include "tst_casechoice.moc"
