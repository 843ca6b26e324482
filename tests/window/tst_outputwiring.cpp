/*
 * Works the letter case buttons and the copy button as a user would, by mouse and keyboard, then
 * reads the result from the boxes, the shown colour and the clipboard. The expected texts count on
 * the starting state: mediumpurple, upper case and the hex choice selected. Several tests pair a
 * change with something that must stay put, such as a list text that survives a case switch. The
 * clipboard outlives a single test, so it is given a known text before each one.
 */
#include "support/MainWindowFixture.h"
#include "support/WindowDriving.h"

#include <QClipboard>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

using namespace driving;

// The output controls wired to the main window's readouts: the two case buttons beside the hex
// box and how every later pick follows them, and "Копировать" with the three choices beside
// the readouts, read back from the clipboard.
class TestOutputWiring : public MainWindowFixture {
    Q_OBJECT

private slots:
    void init();

    void switchingRewritesOnlyTheHexBox();
    void theSelectedButtonAgainChangesNothing();
    void codesWithoutLettersReadTheSame();
    void everyRoadFollowsLowerCase_data();
    void everyRoadFollowsLowerCase();
    void listPickKeepsItsTextAcrossASwitch();
    void keyboardSwitchesToo();
    void copiesTheChosenReadout_data();
    void copiesTheChosenReadout();
    void copiesWhatTheBoxShows_data();
    void copiesWhatTheBoxShows();
    void emptyNameEmptiesTheClipboard();
    void secondCopyLeavesTheSameText();

private:
    QString othersNow() const;
    void copy() { QTest::mouseClick(ui().copyButton, Qt::LeftButton); }
    void swatch(int number) { clickSwatch(ui().swatchView, number); }
};

// The window has to be set up first, and this init() takes the place of the fixture's, so the
// fixture's is called by hand. The marker text exposes a copy that does nothing: two rows of
// copiesTheChosenReadout expect "#9370D8", and without the marker the second could pass on what
// the first left behind.
void TestOutputWiring::init() {
    MainWindowFixture::init();
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
}

// Joins everything a case switch must leave alone into one string, so a single comparison covers
// it. At the start it reads "147|112|216|14184595|mediumpurple|14184595|14184595"; the last two
// numbers are the shown colour and the strip. The hex box is left out on purpose.
QString TestOutputWiring::othersNow() const {
    return QStringList{ui().redLevelBox->text(),
                       ui().greenLevelBox->text(),
                       ui().blueLevelBox->text(),
                       ui().decimalBox->text(),
                       ui().nameBox->text(),
                       QString::number(mainWindow().shownColor().value()),
                       QString::number(ui().colorStrip->color())}
        .join(u'|');
}

void TestOutputWiring::switchingRewritesOnlyTheHexBox() {
    const QString others = othersNow();
    QTest::mouseClick(ui().lowerCaseButton, Qt::LeftButton);
    QVERIFY(ui().lowerCaseButton->isChecked() && !ui().upperCaseButton->isChecked());
    QCOMPARE(ui().hexBox->text(), QStringLiteral("#9370d8"));
    QCOMPARE(mainWindow().shownColor().letterCase(), color::LetterCase::Lower);
    QCOMPARE(othersNow(), others);
    // The comparison above shows only that nothing changed; these two lines pin the actual texts.
    QCOMPARE(ui().decimalBox->text(), QStringLiteral("14184595"));
    QCOMPARE(ui().nameBox->text(), QStringLiteral("mediumpurple"));

    QTest::mouseClick(ui().upperCaseButton, Qt::LeftButton);
    QVERIFY(ui().upperCaseButton->isChecked() && !ui().lowerCaseButton->isChecked());
    QCOMPARE(ui().hexBox->text(), QStringLiteral("#9370D8"));
    QCOMPARE(othersNow(), others);
}

// A selected button must stay selected when it is clicked again. Lower case is clicked twice
// because a button that toggled would come back to "#9370D8" on the second click.
void TestOutputWiring::theSelectedButtonAgainChangesNothing() {
    QTest::mouseClick(ui().upperCaseButton, Qt::LeftButton);
    QVERIFY(ui().upperCaseButton->isChecked());
    QCOMPARE(ui().hexBox->text(), QStringLiteral("#9370D8"));
    QTest::mouseClick(ui().lowerCaseButton, Qt::LeftButton);
    QTest::mouseClick(ui().lowerCaseButton, Qt::LeftButton);
    QVERIFY(ui().lowerCaseButton->isChecked());
    QCOMPARE(ui().hexBox->text(), QStringLiteral("#9370d8"));
}

void TestOutputWiring::codesWithoutLettersReadTheSame() {
    // 32768 is 256 * 128, so only green is set, and 128 is 80 in hex. The code has no letters and
    // must read the same in both cases.
    clickSwatch(ui().swatchView, 7); // green, 32768
    QCOMPARE(ui().hexBox->text(), QStringLiteral("#008000"));
    QTest::mouseClick(ui().lowerCaseButton, Qt::LeftButton);
    QCOMPARE(ui().hexBox->text(), QStringLiteral("#008000"));
}

void TestOutputWiring::everyRoadFollowsLowerCase_data() {
    QTest::addColumn<QString>("road");
    QTest::newRow("swatch") << "swatch";
    QTest::newRow("list entry") << "list";
    QTest::newRow("palette point") << "palette";
    QTest::newRow("track bar") << "slider";
}

// Lower case is set before the pick, so the test shows that a later pick obeys the choice, not
// merely that the switch rewrites the present text. A road name that matches none of the
// comparisons ends up in the track bar branch.
void TestOutputWiring::everyRoadFollowsLowerCase() {
    QFETCH(QString, road);

    QTest::mouseClick(ui().lowerCaseButton, Qt::LeftButton);
    if (road == QLatin1String("swatch")) {
        clickSwatch(ui().swatchView, 131); // dodgerblue, #1E90FF
    } else if (road == QLatin1String("list")) {
        // The list is made when it is first shown, so its view has to be chosen before
        // ui().nameList is used.
        QTest::mouseClick(ui().listViewChoice, Qt::LeftButton);
        clickEntry(ui().nameList, 41); // Dodgerblue
    } else if (road == QLatin1String("palette")) {
        QTest::mouseClick(ui().paletteViewChoice, Qt::LeftButton);
        clickAt(ui().paletteView, inDrawingArea(ui().paletteView, QPoint(120, 30)));
    } else {
        // End takes the bar to its maximum, so blue goes from 216 to 255 and the code becomes
        // "#9370ff".
        QTest::keyClick(ui().blueTrackBar, Qt::Key_End);
    }
    const QString shown = ui().hexBox->text();
    QCOMPARE(shown, codeOf(mainWindow().shownColor().value()).toLower());
    // A code made of digits alone equals its own lower case and would prove nothing, so at least
    // one letter is required.
    QVERIFY2(shown.contains(QRegularExpression(QStringLiteral("[a-f]"))), qPrintable(shown));
}

void TestOutputWiring::listPickKeepsItsTextAcrossASwitch() {
    QTest::mouseClick(ui().listViewChoice, Qt::LeftButton);
    // The list writes its own text, "Aqua", while the swatch of the same colour gives "cyan или
    // aqua". A case switch that refreshed the name box from the colour would replace the one with
    // the other.
    clickEntry(ui().nameList, 2); // Aqua
    QTest::mouseClick(ui().lowerCaseButton, Qt::LeftButton);
    QCOMPARE(ui().hexBox->text(), QStringLiteral("#00ffff"));
    QCOMPARE(ui().nameBox->text(), QStringLiteral("Aqua"));
}

void TestOutputWiring::keyboardSwitchesToo() {
    // Tab reaches the selected button of the group; the arrow keys move the selection.
    ui().upperCaseButton->setFocus();
    QTest::keyClick(ui().upperCaseButton, Qt::Key_Down);
    QVERIFY(ui().lowerCaseButton->isChecked());
    QCOMPARE(ui().hexBox->text(), QStringLiteral("#9370d8"));
    // The arrow key moves the focus along with the selection, so the next key goes to whichever
    // button holds the focus now.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QVERIFY(ui().upperCaseButton->isChecked());
    QCOMPARE(ui().hexBox->text(), QStringLiteral("#9370D8"));
}

void TestOutputWiring::copiesTheChosenReadout_data() {
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("copied");

    // An empty choice means that no button is clicked, which tests the selection the window starts
    // with.
    QTest::newRow("hex code, chosen at start") << ""
                                               << "#9370D8";
    QTest::newRow("decimal value") << "copyDecimalChoice"
                                   << "14184595";
    QTest::newRow("hex code") << "copyHexChoice"
                              << "#9370D8";
    QTest::newRow("name") << "copyNameChoice"
                          << "mediumpurple";
}

void TestOutputWiring::copiesTheChosenReadout() {
    QFETCH(QString, choice);
    QFETCH(QString, copied);

    if (!choice.isEmpty())
        QTest::mouseClick(mainWindow().findChild<QRadioButton*>(choice), Qt::LeftButton);
    copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
}

void TestOutputWiring::copiesWhatTheBoxShows_data() {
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
    // Both steps pick the same colour. The swatch must still replace the list's text with the
    // table's name, although the colour number does not change.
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

void TestOutputWiring::copiesWhatTheBoxShows() {
    QFETCH(QString, pick);
    QFETCH(QString, choice);
    QFETCH(QString, copied);

    // The steps are separate ifs, not alternatives, so one row can ask for several and they run in
    // this order. In "list Aqua, swatch 135" the list entry is picked first and the swatch after
    // it.
    if (pick == QLatin1String("lower case"))
        QTest::mouseClick(ui().lowerCaseButton, Qt::LeftButton);
    if (pick.startsWith(QLatin1String("list")))
        pickFromList(pick.contains(QLatin1String("Aqua")) ? 2 : 0);
    // "swatch " is seven characters long, and the number must be the rest of the text, since
    // toInt() gives 0 when anything else follows. In "list Aqua, swatch 135" the word starts at
    // 11, so the number is read from 18 on.
    if (const qsizetype at = pick.indexOf(QLatin1String("swatch ")); at >= 0)
        swatch(pick.mid(at + 7).toInt());
    QTest::mouseClick(mainWindow().findChild<QRadioButton*>(choice), Qt::LeftButton);
    copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    // Plain text, with the Cyrillic letters intact.
    const QMimeData* offered = QGuiApplication::clipboard()->mimeData();
    // The clipboard keeps ownership of this object, so it is read at once and not deleted.
    QVERIFY(offered->hasText());
    QCOMPARE(offered->text(), copied);
}

void TestOutputWiring::emptyNameEmptiesTheClipboard() {
    // One step to the right takes red from 147 to 148, a colour without a name. Copying must then
    // replace the marker from init() with an empty text, not skip the copy.
    QTest::keyClick(ui().redTrackBar, Qt::Key_Right);
    QCOMPARE(ui().nameBox->text(), QString());
    QTest::mouseClick(ui().copyNameChoice, Qt::LeftButton);
    copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());
}

void TestOutputWiring::secondCopyLeavesTheSameText() {
    swatch(135);
    QTest::mouseClick(ui().copyNameChoice, Qt::LeftButton);
    copy();
    copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("cyan или aqua"));
    // The keyboard reaches the button as well.
    QTest::mouseClick(ui().copyDecimalChoice, Qt::LeftButton);
    // The choice was changed to the decimal value first, so the clipboard shows whether the space
    // bar really copied: 256 * 255 + 65536 * 255 = 16776960.
    ui().copyButton->setFocus();
    QTest::keyClick(ui().copyButton, Qt::Key_Space);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("16776960"));
}

QTEST_MAIN(TestOutputWiring)
#include "tst_outputwiring.moc"
