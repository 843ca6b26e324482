/*
 * Runs the refresh routines on controls built on a plain widget, with no main window around them.
 * A test sets the shared state or the track bars by hand, runs one routine and compares both
 * sides. LabelTextCvetPredvar() carries a picked colour to the levels, bars and level boxes;
 * LabelTextCvet() then brings the strip and the texts up to date; Cvet() starts from the bars
 * instead. Colours are packed with red in the lowest byte: 147 + 112 * 256 + 216 * 65536 =
 * 14184595.
 */
#include "app/ColorRefresh.h"
#include "app/Form1Controls.h"
#include "app/Form1State.h"
#include "platform/PictureBox.h"
#include "platform/TextBox.h"
#include "platform/TrackBar.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// What each refresh routine leaves, and what it leaves alone.
class TestColorRefresh : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void preliminaryRefreshLoadsThePickedColourOnly();
    void refreshRewritesTheTextsFromLevelsAndColour();
    void cvetReadsTheTrackBarsAndLeavesThePickAlone();
    void nameSurvivesOnlyARefreshOfTheSameColour();

private:
    // Parent of the controls, so deleting it destroys them too and leaves the pointers in m_ui
    // dangling until the next init().
    QWidget* m_form = nullptr;
    Form1Controls m_ui;
    Form1State m_state;
};

void TestColorRefresh::init() {
    m_form = new QWidget;
    m_ui = buildForm1Controls(m_form);
    // One test object serves all tests, so the state has to be reset or it would leak from one
    // into the next.
    m_state = Form1State{};
    // Brings state and texts in line with the bars' starting positions 147, 112 and 216. The tests
    // take this medium purple as the previous colour.
    ColorRefresh(m_state, m_ui).Cvet();
}

void TestColorRefresh::cleanup() {
    delete m_form;
}

void TestColorRefresh::preliminaryRefreshLoadsThePickedColourOnly() {
    QSignalSpy scrolls(m_ui.Slider3, &platform::TrackBar::scrolled);
    // 255 * 65536, so it must split into red 0, green 0 and blue 255.
    m_state.PickedColor = 16711680;
    ColorRefresh(m_state, m_ui).LabelTextCvetPredvar();

    QCOMPARE(m_state.RedLevel, 0);
    QCOMPARE(m_state.GreenLevel, 0);
    QCOMPARE(m_state.BlueLevel, 255);
    QCOMPARE(m_ui.Slider1->position(), 0);
    QCOMPARE(m_ui.Slider2->position(), 0);
    QCOMPARE(m_ui.Slider3->position(), 255);
    QCOMPARE(m_ui.Text1->text(), QStringLiteral("0"));
    QCOMPARE(m_ui.Text2->text(), QStringLiteral("0"));
    QCOMPARE(m_ui.Text3->text(), QStringLiteral("255"));
    QCOMPARE(m_state.CurrentColor, 16711680);
    // Moving a bar from code must not be reported as a scroll by the user.
    QCOMPARE(scrolls.count(), 0);
    // The rest still shows the previous colour.
    QCOMPARE(m_ui.Picture1->backgroundColor(), 14184595);
    QCOMPARE(m_ui.Text5->text(), QStringLiteral("14184595"));
    QCOMPARE(m_ui.Text6->text(), QStringLiteral("#9370D8"));
    QCOMPARE(m_state.HexCode, QStringLiteral("#9370D8"));
    QCOMPARE(m_ui.Text7->text(), QStringLiteral("mediumpurple"));
    QCOMPARE(m_state.LastColor, 14184595);

    // The second step completes the first: it takes the levels and CurrentColor left there and
    // updates the rest.
    ColorRefresh(m_state, m_ui).LabelTextCvet();
    QCOMPARE(m_ui.Picture1->backgroundColor(), 16711680);
    QCOMPARE(m_ui.Text6->text(), QStringLiteral("#0000FF"));
    QCOMPARE(m_ui.Text5->text(), QStringLiteral("16711680"));
    QCOMPARE(m_ui.Text7->text(), QStringLiteral("blue"));
}

void TestColorRefresh::refreshRewritesTheTextsFromLevelsAndColour() {
    // The pairs come from the levels, the strip and the decimal value from CurrentColor.
    m_state.RedLevel = 1;
    m_state.GreenLevel = 2;
    m_state.BlueLevel = 3;
    m_state.CurrentColor = 255;
    ColorRefresh(m_state, m_ui).LabelTextCvet();
    QCOMPARE(m_state.HexRed, QStringLiteral("01"));
    QCOMPARE(m_state.HexGreen, QStringLiteral("02"));
    QCOMPARE(m_state.HexBlue, QStringLiteral("03"));
    QCOMPARE(m_ui.Text6->text(), QStringLiteral("#010203"));
    QCOMPARE(m_ui.Text5->text(), QStringLiteral("255"));
    QCOMPARE(m_ui.Picture1->backgroundColor(), 255);
    QCOMPARE(m_ui.Text7->text(), QStringLiteral("red"));
    // Levels, track bars and level boxes are not its to change.
    QCOMPARE(m_state.RedLevel, 1);
    QCOMPARE(m_ui.Slider1->position(), 147);
    QCOMPARE(m_ui.Text1->text(), QStringLiteral("147"));

    // Lower case changes nothing while the code has digits only. Level 171 is AB in hexadecimal,
    // so the next refresh shows the letters.
    m_ui.Option8->setChecked(true);
    ColorRefresh(m_state, m_ui).LabelTextCvet();
    QCOMPARE(m_ui.Text6->text(), QStringLiteral("#010203"));
    m_state.RedLevel = 171;
    ColorRefresh(m_state, m_ui).LabelTextCvet();
    QCOMPARE(m_ui.Text6->text(), QStringLiteral("#ab0203"));
}

void TestColorRefresh::cvetReadsTheTrackBarsAndLeavesThePickAlone() {
    // A marker value that none of the bars could produce by accident in this test; it must come
    // through unchanged.
    m_state.PickedColor = 12345;
    m_ui.Slider1->setPosition(0);
    m_ui.Slider3->setPosition(255);
    ColorRefresh(m_state, m_ui).Cvet();
    QCOMPARE(m_state.RedLevel, 0);
    // Slider2 was not moved and still has its starting position.
    QCOMPARE(m_state.GreenLevel, 112);
    QCOMPARE(m_state.BlueLevel, 255);
    QCOMPARE(m_state.CurrentColor, 112 * 256 + 255 * 65536);
    QCOMPARE(m_ui.Text1->text(), QStringLiteral("0"));
    QCOMPARE(m_ui.Text3->text(), QStringLiteral("255"));
    QCOMPARE(m_ui.Text6->text(), QStringLiteral("#0070FF"));
    QCOMPARE(m_state.PickedColor, 12345);
}

void TestColorRefresh::nameSurvivesOnlyARefreshOfTheSameColour() {
    // A name written by another road (the list) for the colour on show: a refresh of that
    // same colour keeps it through the first step and then puts the table's own name.
    m_state.ColorName = QStringLiteral("Aqua");
    m_state.CurrentColor = 16776960;
    m_state.LastColor = 16776960;
    ColorRefresh(m_state, m_ui).LabelTextCvet();
    QCOMPARE(m_ui.Text7->text(), QStringLiteral("cyan или aqua"));

    // An unnamed colour, refreshed twice: the box stays empty.
    m_state.ColorName = QStringLiteral("stale");
    m_state.CurrentColor = 1;
    ColorRefresh(m_state, m_ui).LabelTextCvet();
    QCOMPARE(m_ui.Text7->text(), QString());
    ColorRefresh(m_state, m_ui).LabelTextCvet();
    QCOMPARE(m_ui.Text7->text(), QString());
    QCOMPARE(m_state.LastColor, 1);
}

QTEST_MAIN(TestColorRefresh)
#include "tst_colorrefresh.moc"
