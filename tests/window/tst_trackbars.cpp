/*
 * Drives the track bars with keys, clicks and drags, then reads the level boxes, the hex, decimal
 * and name boxes and the shown colour to see what followed. Most expected values are counted from
 * the start levels 147, 112 and 216, so a test or data row needs a window still in its start
 * state. bar() and moveTo() do the steering and compareReadouts() the checking, while spies on
 * movedByUser tell a move that refreshes from one that does not.
 */
#include "output/ReadoutBox.h"
#include "support/MainWindowFixture.h"
#include "support/WindowDriving.h"
#include "window/ColorStrip.h"
#include "window/LevelSlider.h"

#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// The track bars drive every readout, through real keys and mouse moves.
class TestTrackBars : public MainWindowFixture {
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests; one ending in _data only fills the table for its
    // namesake, which then runs once per row.
    void keysMoveAndRefresh_data();
    void keysMoveAndRefresh();
    void redToZeroAtStart();
    void greenPairsAt15And16();
    void channelClickMovesByFive();
    void thumbDragRefreshesOncePerMove();
    void positionSetByCodeRunsNoRefresh();
    void namesFollowTheLevels_data();
    void namesFollowTheLevels();
    void nameDoesNotOutliveItsColour();
    void keyAtTheEndRefreshesNothing_data();
    void keyAtTheEndRefreshesNothing();
    void lowerCaseChoiceAppliesToSliderMoves();

private:
    LevelSlider* bar(int channel) const;
    void moveTo(LevelSlider* bar, int level);
    void compareReadouts(int red, int green, int blue);
};

// Goes through the driving helper rather than setValue(), which would move the bar but leave the
// readouts behind. The compare confirms that the bar arrived; by default a mismatch returns from
// this helper only, and the calling test runs on.
void TestTrackBars::moveTo(LevelSlider* bar, int level) {
    driving::moveTo(bar, level);
    QCOMPARE(bar->sliderPosition(), level);
}

// Channels count 0 for red and 1 for green; any other number gives blue.
LevelSlider* TestTrackBars::bar(int channel) const {
    return channel == 0 ? ui().redTrackBar : channel == 1 ? ui().greenTrackBar : ui().blueTrackBar;
}

// The colour number holds red in its lowest byte and blue in its highest: 147, 112, 216 gives 147
// + 28672 + 14155776 = 14184595.
void TestTrackBars::compareReadouts(int red, int green, int blue) {
    compareShownColor(red + 256 * green + 65536 * blue);
}

void TestTrackBars::keysMoveAndRefresh_data() {
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("level");

    // Each level is the start level plus the step: 147 + 1 = 148 for red here, 112 + 5 = 117 for
    // green on page up.
    QTest::newRow("right arrow adds 1 to red") << 0 << int(Qt::Key_Right) << 148;
    QTest::newRow("left arrow takes 1 from red") << 0 << int(Qt::Key_Left) << 146;
    QTest::newRow("page up adds 5 to green") << 1 << int(Qt::Key_PageUp) << 117;
    QTest::newRow("page down takes 5 from green") << 1 << int(Qt::Key_PageDown) << 107;
    QTest::newRow("home sends blue to 0") << 2 << int(Qt::Key_Home) << 0;
    QTest::newRow("end sends blue to 255") << 2 << int(Qt::Key_End) << 255;
}

void TestTrackBars::keysMoveAndRefresh() {
    QFETCH(int, channel);
    QFETCH(int, key);
    QFETCH(int, level);

    QSignalSpy scrolls(bar(channel), &LevelSlider::movedByUser);
    QTest::keyClick(bar(channel), Qt::Key(key));
    QCOMPARE(scrolls.count(), 1);
    // The start levels; only the driven channel is replaced, so a key that disturbed another
    // channel would fail the compare.
    int levels[] = {147, 112, 216};
    levels[channel] = level;
    compareReadouts(levels[0], levels[1], levels[2]);
}

void TestTrackBars::redToZeroAtStart() {
    moveTo(ui().redTrackBar, 0);
    QCOMPARE(ui().redLevelBox->text(), QStringLiteral("0"));
    // The hex code writes red first, though red is the lowest byte of the number: 0, 112, 216
    // reads 00, 70, D8, and the decimal value is 256 * 112 + 65536 * 216 = 14184448.
    QCOMPARE(ui().hexBox->text(), QStringLiteral("#0070D8"));
    QCOMPARE(ui().decimalBox->text(), QStringLiteral("14184448"));
    QCOMPARE(ui().greenTrackBar->sliderPosition(), 112);
    QCOMPARE(ui().blueTrackBar->sliderPosition(), 216);
}

// 15 is the last level with a single hex digit, so it needs a leading zero: 0F, then 10 one step
// later. Without the padding the code would lose a digit.
void TestTrackBars::greenPairsAt15And16() {
    moveTo(ui().greenTrackBar, 15);
    QCOMPARE(ui().hexBox->text(), QStringLiteral("#930FD8"));
    QTest::keyClick(ui().greenTrackBar, Qt::Key_Right);
    QCOMPARE(ui().hexBox->text(), QStringLiteral("#9310D8"));
}

void TestTrackBars::channelClickMovesByFive() {
    QSignalSpy scrolls(ui().redTrackBar, &LevelSlider::movedByUser);
    // The thumb's place is asked for, not assumed, so that the click lands beside it. A hit on the
    // thumb would start a drag instead of a page step; on the channel it takes 147 to 142.
    const QRect thumb = driving::thumbAt(ui().redTrackBar, ui().redTrackBar->sliderPosition());
    const QPoint leftOfThumb(thumb.left() - 20, thumb.center().y());
    QTest::mouseClick(ui().redTrackBar, Qt::LeftButton, {}, leftOfThumb);
    QCOMPARE(scrolls.count(), 1);
    compareReadouts(142, 112, 216);
}

void TestTrackBars::thumbDragRefreshesOncePerMove() {
    LevelSlider* red = ui().redTrackBar;
    QSignalSpy scrolls(red, &LevelSlider::movedByUser);
    const QPoint start = driving::thumbAt(red, red->sliderPosition()).center();
    QTest::mousePress(red, Qt::LeftButton, {}, start);
    QList<int> seen;
    for (int step = 1; step <= 6; ++step) {
        QTest::mouseMove(red, start - QPoint(10 * step, 0));
        seen << red->sliderPosition();
        // The readouts follow the thumb while it moves, not only at the release.
        QCOMPARE(ui().redLevelBox->text(), QString::number(red->sliderPosition()));
    }
    QTest::mouseRelease(red, Qt::LeftButton, {}, start - QPoint(60, 0));
    // Holds only if each of the six moves changed the position and raised one signal, with none
    // added by the press or the release.
    QCOMPARE(scrolls.count(), seen.size());
    // The drag covers 60 pixels, but how many levels that makes depends on the bar's width, so the
    // test asks only for a level below 117 and compares the readouts with wherever the thumb
    // stopped.
    QVERIFY(red->sliderPosition() < 147 - 30);
    compareReadouts(red->sliderPosition(), 112, 216);
}

void TestTrackBars::positionSetByCodeRunsNoRefresh() {
    QSignalSpy scrolls(ui().redTrackBar, &LevelSlider::movedByUser);
    // The bar now stands at 10 while the boxes and the shown colour keep red at 147, since
    // setValue() raises no movedByUser and nothing else passes the new position on.
    ui().redTrackBar->setValue(10);
    QCOMPARE(scrolls.count(), 0);
    QCOMPARE(ui().redLevelBox->text(), QStringLiteral("147"));
    QCOMPARE(ui().decimalBox->text(), QStringLiteral("14184595"));
    QCOMPARE(mainWindow().shownColor().value(), 14184595);
}

void TestTrackBars::namesFollowTheLevels_data() {
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<QString>("name");

    QTest::newRow("black") << 0 << 0 << 0 << "black";
    QTest::newRow("white") << 255 << 255 << 255 << "white";
    QTest::newRow("joined name with cyan") << 0 << 255 << 255 << "cyan или aqua";
    QTest::newRow("joined name with magenta") << 255 << 0 << 255 << "magenta или fuchsia";
    QTest::newRow("yellow, not in the list") << 255 << 255 << 0 << "yellow";
    QTest::newRow("yellowgreen, not in the list") << 154 << 205 << 50 << "yellowgreen";
    // Blue is 219 here against the 216 of the start colour. This row and the next, with red and
    // blue swapped, keep the usual web value nameless in either byte order.
    QTest::newRow("usual web mediumpurple has no name") << 147 << 112 << 219 << "";
    QTest::newRow("mediumpurple reversed has no name") << 219 << 112 << 147 << "";
    QTest::newRow("usual web olivedrab has no name") << 107 << 142 << 35 << "";
    QTest::newRow("one step from black") << 1 << 0 << 0 << "";
}

void TestTrackBars::namesFollowTheLevels() {
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(QString, name);

    // The bars move one after another, so the window passes through colours in between; only the
    // name after the last move counts.
    moveTo(ui().redTrackBar, red);
    moveTo(ui().greenTrackBar, green);
    moveTo(ui().blueTrackBar, blue);
    QCOMPARE(ui().nameBox->text(), name);
}

void TestTrackBars::nameDoesNotOutliveItsColour() {
    moveTo(ui().redTrackBar, 0);
    moveTo(ui().greenTrackBar, 0);
    moveTo(ui().blueTrackBar, 0);
    QCOMPARE(ui().nameBox->text(), QStringLiteral("black"));
    // Red 1 has no name, so the box must be emptied, not left at the last name found; going back
    // to 0 must find it again.
    QTest::keyClick(ui().redTrackBar, Qt::Key_Right);
    QCOMPARE(ui().nameBox->text(), QString());
    QTest::keyClick(ui().redTrackBar, Qt::Key_Left);
    QCOMPARE(ui().nameBox->text(), QStringLiteral("black"));
}

void TestTrackBars::keyAtTheEndRefreshesNothing_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QList<int>>("keys");

    QTest::newRow("page up and end at 255") << "White" << QList<int>{Qt::Key_PageUp, Qt::Key_End};
    QTest::newRow("page down and home at 0")
        << "Black" << QList<int>{Qt::Key_PageDown, Qt::Key_Home};
}

// A key that cannot move a track bar, for it stands at its end already, moves nothing and
// refreshes nothing: the name box keeps the list entry's own text rather than the table's name.
void TestTrackBars::keyAtTheEndRefreshesNothing() {
    QFETCH(QString, entry);
    QFETCH(QList<int>, keys);

    QTest::mouseClick(ui().listViewChoice, Qt::LeftButton);
    // The window makes the list when its view is first chosen, so the pointer is null until the
    // click above.
    QVERIFY(ui().nameList != nullptr);
    const QList<QListWidgetItem*> found = ui().nameList->findItems(entry, Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    driving::clickEntry(ui().nameList, ui().nameList->row(found.first()));
    // The capital letter tells the two sources apart: the entry reads "White", while a refresh
    // from the track bars would write "white".
    QCOMPARE(ui().nameBox->text(), entry);

    // Picking the entry has already put green at 255 or 0, so the keys below have nowhere to go.
    QSignalSpy scrolls(ui().greenTrackBar, &LevelSlider::movedByUser);
    for (const int key : keys)
        QTest::keyClick(ui().greenTrackBar, Qt::Key(key));
    QCOMPARE(ui().nameBox->text(), entry);
    QCOMPARE(scrolls.count(), 0);
}

void TestTrackBars::lowerCaseChoiceAppliesToSliderMoves() {
    // Choosing the case rewrites the hex code alone; the End keys then show that later refreshes
    // keep the choice.
    QTest::mouseClick(ui().lowerCaseButton, Qt::LeftButton);
    QVERIFY(!ui().upperCaseButton->isChecked());
    for (int channel = 0; channel < 3; ++channel)
        QTest::keyClick(bar(channel), Qt::Key_End);
    QCOMPARE(ui().hexBox->text(), QStringLiteral("#ffffff"));
    QCOMPARE(ui().decimalBox->text(), QStringLiteral("16777215"));
    QCOMPARE(ui().nameBox->text(), QStringLiteral("white"));
}

// Supplies main() with an application object. The class has Q_OBJECT in a .cpp file, so its moc
// output has to be included here.
QTEST_MAIN(TestTrackBars)
#include "tst_trackbars.moc"
