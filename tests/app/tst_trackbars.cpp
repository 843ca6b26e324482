/*
 * Moves the three colour sliders of a newly opened form with keys, clicks and drags, then checks
 * that the readouts and the form's stored state agree with the slider positions. QtTest runs init
 * before and cleanup after each test function and each data row, so levels set in one run do not
 * reach the next. The expected values rest on the form opening at red 147, green 112 and blue 216.
 * Larger jumps go through moveTo, while compareReadouts checks one colour across sliders, text
 * boxes, picture and state.
 */
#include "platform/PictureBox.h"
#include "platform/TextBox.h"
#include "platform/TrackBar.h"
#include "support/FormDriving.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <memory>

// The track bars drive every readout, through real keys and mouse moves.
class TestTrackBars : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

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
    void lowerCaseChoiceAppliesToSliderMoves();

private:
    const Form1Controls& ui() const { return m_form->controls(); }
    platform::TrackBar* bar(int channel) const;
    void moveTo(platform::TrackBar* bar, int level);
    QRect thumbOf(platform::TrackBar* bar) const;
    void compareReadouts(int red, int green, int blue);

    std::unique_ptr<Form1> m_form;
};

void TestTrackBars::init() {
    // QtTest skips the test function when init fails, so the tests use m_form without checking it
    // again.
    m_form = driving::openForm1();
    QVERIFY(m_form);
}

// QCOMPARE returns from this helper alone: a missed level is recorded as a failure, but the
// calling test runs on.
void TestTrackBars::moveTo(platform::TrackBar* bar, int level) {
    driving::moveTo(bar, level);
    QCOMPARE(bar->position(), level);
}

void TestTrackBars::cleanup() {
    m_form.reset();
}

// Channel 0 is red and 1 is green; any other number gives the blue bar, so callers keep to 0 to 2.
platform::TrackBar* TestTrackBars::bar(int channel) const {
    return channel == 0 ? ui().Slider1 : channel == 1 ? ui().Slider2 : ui().Slider3;
}

// Asks the style where it draws the handle, in the bar's own coordinates, so the mouse tests need
// no fixed pixel positions. The answer holds for the current position only and has to be fetched
// again after a move.
QRect TestTrackBars::thumbOf(platform::TrackBar* bar) const {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    // The style works the handle's place out from the range and position given here, so they must
    // match the bar's.
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.tickPosition = bar->tickPosition();
    option.subControls = QStyle::SC_All;
    return bar->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, bar);
}

void TestTrackBars::compareReadouts(int red, int green, int blue) {
    // Red is the low byte, green the next and blue the one above: 147 + 256 * 112 + 65536 * 216 =
    // 14184595.
    const int value = red + 256 * green + 65536 * blue;
    const QString code = driving::codeOf(value);
    QCOMPARE(ui().Slider1->position(), red);
    QCOMPARE(ui().Slider2->position(), green);
    QCOMPARE(ui().Slider3->position(), blue);
    QCOMPARE(ui().Text1->text(), QString::number(red));
    QCOMPARE(ui().Text2->text(), QString::number(green));
    QCOMPARE(ui().Text3->text(), QString::number(blue));
    QCOMPARE(ui().Text5->text(), QString::number(value));
    QCOMPARE(ui().Text6->text(), code);
    QCOMPARE(ui().Picture1->backgroundColor(), value);
    QCOMPARE(m_form->state().CurrentColor, value);
}

void TestTrackBars::keysMoveAndRefresh_data() {
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("level");

    // Each level is the opening one plus a single step: 147 + 1 = 148 for an arrow key, 112 + 5 =
    // 117 for a page key.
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

    // The spy has to exist before the key press, or the signal would go uncounted.
    QSignalSpy scrolls(bar(channel), &platform::TrackBar::scrolled);
    QTest::keyClick(bar(channel), Qt::Key(key));
    QCOMPARE(scrolls.count(), 1);
    // Only the driven channel's entry is replaced, so the comparison also shows that the other two
    // stayed put.
    int levels[] = {147, 112, 216};
    levels[channel] = level;
    compareReadouts(levels[0], levels[1], levels[2]);
    QCOMPARE(m_form->state().PickedColor, 0);
}

// With red gone the value drops by exactly 147, from 14184595 to 14184448, and the code keeps a
// two-digit 00 for red.
void TestTrackBars::redToZeroAtStart() {
    moveTo(ui().Slider1, 0);
    QCOMPARE(ui().Text1->text(), QStringLiteral("0"));
    QCOMPARE(ui().Text6->text(), QStringLiteral("#0070D8"));
    QCOMPARE(ui().Text5->text(), QStringLiteral("14184448"));
    QCOMPARE(ui().Slider2->position(), 112);
    QCOMPARE(ui().Slider3->position(), 216);
    QCOMPARE(m_form->state().PickedColor, 0);
}

// 15 is the last level that needs a leading zero in its hex pair and 16 the first that does not.
void TestTrackBars::greenPairsAt15And16() {
    moveTo(ui().Slider2, 15);
    QCOMPARE(m_form->state().HexGreen, QStringLiteral("0F"));
    QCOMPARE(ui().Text6->text(), QStringLiteral("#930FD8"));
    QTest::keyClick(ui().Slider2, Qt::Key_Right);
    QCOMPARE(m_form->state().HexGreen, QStringLiteral("10"));
    QCOMPARE(ui().Text6->text(), QStringLiteral("#9310D8"));
}

void TestTrackBars::channelClickMovesByFive() {
    QSignalSpy scrolls(ui().Slider1, &platform::TrackBar::scrolled);
    const QRect thumb = thumbOf(ui().Slider1);
    // 20 pixels clear of the handle's left edge, so the click lands on the groove and pages down,
    // 147 - 5 = 142, instead of taking hold of the thumb.
    const QPoint leftOfThumb(thumb.left() - 20, thumb.center().y());
    QTest::mouseClick(ui().Slider1, Qt::LeftButton, {}, leftOfThumb);
    QCOMPARE(scrolls.count(), 1);
    compareReadouts(142, 112, 216);
}

void TestTrackBars::thumbDragRefreshesOncePerMove() {
    platform::TrackBar* red = ui().Slider1;
    QSignalSpy scrolls(red, &platform::TrackBar::scrolled);
    const QPoint start = thumbOf(red).center();
    QTest::mousePress(red, Qt::LeftButton, {}, start);
    QList<int> seen;
    for (int step = 1; step <= 6; ++step) {
        // Offsets count from the press point, so the pointer ends 60 pixels to its left.
        QTest::mouseMove(red, start - QPoint(10 * step, 0));
        seen << red->position();
        // The readouts follow the thumb while it moves, not only at the release.
        QCOMPARE(ui().Text1->text(), QString::number(red->position()));
    }
    QTest::mouseRelease(red, Qt::LeftButton, {}, start - QPoint(60, 0));
    // Six moves give six signals; neither the press nor the release may add one.
    QCOMPARE(scrolls.count(), seen.size());
    // The exact level depends on the style's handle and groove sizes, so only a fall of more than
    // 30 levels is required.
    QVERIFY(red->position() < 147 - 30);
    compareReadouts(red->position(), 112, 216);
}

// The slider goes to 10 without a signal, so the readouts and RedLevel keep showing the opening
// colour.
void TestTrackBars::positionSetByCodeRunsNoRefresh() {
    QSignalSpy scrolls(ui().Slider1, &platform::TrackBar::scrolled);
    ui().Slider1->setPosition(10);
    QCOMPARE(scrolls.count(), 0);
    QCOMPARE(ui().Text1->text(), QStringLiteral("147"));
    QCOMPARE(ui().Text5->text(), QStringLiteral("14184595"));
    QCOMPARE(m_form->state().RedLevel, 147);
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
    // The empty names need an exact match to fail: blue 219 is only 3 above the opening 216, and
    // still gives no name.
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

    // Each move refreshes the form, so names may come and go on the way; only the one left after
    // the third move is compared.
    moveTo(ui().Slider1, red);
    moveTo(ui().Slider2, green);
    moveTo(ui().Slider3, blue);
    QCOMPARE(ui().Text7->text(), name);
    QCOMPARE(m_form->state().ColorName, name);
    QCOMPARE(m_form->state().LastColor, red + 256 * green + 65536 * blue);
}

void TestTrackBars::nameDoesNotOutliveItsColour() {
    moveTo(ui().Slider1, 0);
    moveTo(ui().Slider2, 0);
    moveTo(ui().Slider3, 0);
    QCOMPARE(ui().Text7->text(), QStringLiteral("black"));
    // Red 1 has no name, so the box must be emptied, not left at the earlier "black"; stepping
    // back must bring the name up again.
    QTest::keyClick(ui().Slider1, Qt::Key_Right);
    QCOMPARE(ui().Text7->text(), QString());
    QTest::keyClick(ui().Slider1, Qt::Key_Left);
    QCOMPARE(ui().Text7->text(), QStringLiteral("black"));
}

void TestTrackBars::lowerCaseChoiceAppliesToSliderMoves() {
    QTest::mouseClick(ui().Option8, Qt::LeftButton);
    QVERIFY(!ui().Option7->isChecked());
    // End takes each channel to 255, whose code FFFFFF consists of letters alone, so every digit
    // shows the case.
    for (int channel = 0; channel < 3; ++channel)
        QTest::keyClick(bar(channel), Qt::Key_End);
    QCOMPARE(ui().Text6->text(), QStringLiteral("#ffffff"));
    QCOMPARE(ui().Text5->text(), QStringLiteral("16777215"));
    QCOMPARE(ui().Text7->text(), QStringLiteral("white"));
}

QTEST_MAIN(TestTrackBars)
#include "tst_trackbars.moc"
