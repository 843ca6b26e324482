/*
 * Tests ColorReadouts over real controls placed on a bare widget, without the main window. init()
 * builds the controls, applies the track bars once and only then starts to listen to the six
 * boxes. From there a test sends in a colour by one of the roads, a straight pick, a pick through
 * the track bars, a list pick or the bars themselves, and compares the controls with fixed values.
 * m_changes collects the name of a box whenever its text changes, and takeChanges() reads and
 * empties it, so a test can check the order of the writes as well as their result. Colour values
 * keep red in the lowest byte.
 */
#include "output/ReadoutBox.h"
#include "window/ColorReadouts.h"
#include "window/ColorStrip.h"
#include "window/LevelSlider.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

// The readouts of the colour on show, by every road a colour arrives on: what each refreshes,
// in what order, and what it leaves alone.
class TestColorReadouts : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startShowsTheTrackBarsColour();
    void pickLoadsTheTrackBarsWithoutAScroll_data();
    void pickLoadsTheTrackBarsWithoutAScroll();
    void boxesChangeInTheirOrder_data();
    void boxesChangeInTheirOrder();
    void trackBarsAreReadAsTheyStand();
    void listPickShowsTheEntrysOwnText();
    void tableNameReplacesTheListTextOnTheSameColour();
    void letterCaseRewritesOnlyTheHexCode();
    void chosenTextIsTheBoxAsShown_data();
    void chosenTextIsTheBoxAsShown();

private:
    // The boxes in the order their texts changed since the last call.
    QStringList takeChanges();

    // Owns the controls as its children; m_ui only points at them, so those pointers are good from
    // init() to cleanup().
    std::unique_ptr<QWidget> m_window;
    MainWindowControls m_ui;
    std::unique_ptr<ColorReadouts> m_readouts;
    QStringList m_changes;
};

// The boxes are connected after applyTrackBars(), so filling them for the start colour is not
// recorded and a test begins with an empty list of changes. The window is the context of the
// connections, which therefore end with it.
void TestColorReadouts::init() {
    m_window = std::make_unique<QWidget>();
    m_ui = buildMainWindowControls(m_window.get());
    m_readouts = std::make_unique<ColorReadouts>(m_ui);
    m_readouts->applyTrackBars();
    for (output::ReadoutBox* box : {m_ui.redLevelBox, m_ui.greenLevelBox, m_ui.blueLevelBox,
                                    m_ui.decimalBox, m_ui.hexBox, m_ui.nameBox})
        connect(box, &QLineEdit::textChanged, m_window.get(),
                [this, box] { m_changes << box->objectName(); });
}

// The readouts work on the controls, so they go before the window that owns them. The changes are
// cleared last, so nothing recorded on the way down reaches the next test.
void TestColorReadouts::cleanup() {
    m_readouts.reset();
    m_window.reset();
    m_changes.clear();
}

QStringList TestColorReadouts::takeChanges() {
    return std::exchange(m_changes, {});
}

// The value and the levels are one colour: 147 + 112 * 256 + 216 * 65536 = 14184595, in hex 93, 70
// and D8.
void TestColorReadouts::startShowsTheTrackBarsColour() {
    QCOMPARE(m_readouts->shown().value, 14184595);
    QCOMPARE(m_ui.redLevelBox->text(), QStringLiteral("147"));
    QCOMPARE(m_ui.greenLevelBox->text(), QStringLiteral("112"));
    QCOMPARE(m_ui.blueLevelBox->text(), QStringLiteral("216"));
    QCOMPARE(m_ui.colorStrip->color(), 14184595);
    QCOMPARE(m_ui.decimalBox->text(), QStringLiteral("14184595"));
    QCOMPARE(m_ui.hexBox->text(), QStringLiteral("#9370D8"));
    QCOMPARE(m_ui.nameBox->text(), QStringLiteral("mediumpurple"));
}

void TestColorReadouts::pickLoadsTheTrackBarsWithoutAScroll_data() {
    QTest::addColumn<bool>("throughTrackBars");
    QTest::newRow("straight, as a swatch picks") << false;
    QTest::newRow("through the track bars, as the palette picks") << true;
}

// Pure blue, 255 * 65536, moves red from 147 to 0 and blue from 216 to 255, so both watched bars
// really change place. Neither may report this as a user's move, whichever road the colour takes.
void TestColorReadouts::pickLoadsTheTrackBarsWithoutAScroll() {
    QFETCH(bool, throughTrackBars);

    QSignalSpy red(m_ui.redTrackBar, &LevelSlider::movedByUser);
    QSignalSpy blue(m_ui.blueTrackBar, &LevelSlider::movedByUser);
    if (throughTrackBars)
        m_readouts->showPickThroughTrackBars(16711680);
    else
        m_readouts->showPick(16711680);
    QCOMPARE(red.count() + blue.count(), 0);
    QCOMPARE(m_ui.redTrackBar->sliderPosition(), 0);
    QCOMPARE(m_ui.greenTrackBar->sliderPosition(), 0);
    QCOMPARE(m_ui.blueTrackBar->sliderPosition(), 255);
    QCOMPARE(m_ui.redLevelBox->text(), QStringLiteral("0"));
    QCOMPARE(m_ui.blueLevelBox->text(), QStringLiteral("255"));
    QCOMPARE(m_ui.colorStrip->color(), 16711680);
    QCOMPARE(m_ui.hexBox->text(), QStringLiteral("#0000FF"));
    QCOMPARE(m_ui.decimalBox->text(), QStringLiteral("16711680"));
    QCOMPARE(m_ui.nameBox->text(), QStringLiteral("blue"));
}

void TestColorReadouts::boxesChangeInTheirOrder_data() {
    QTest::addColumn<QString>("road");
    QTest::addColumn<QStringList>("order");

    const QStringList levels = {"redLevelBox", "greenLevelBox", "blueLevelBox"};
    QTest::newRow("swatch") << "swatch" << levels + QStringList{"hexBox", "decimalBox", "nameBox"};
    QTest::newRow("palette") << "palette"
                             << levels + QStringList{"hexBox", "decimalBox", "nameBox"};
    // The list writes the decimal value before the hex code.
    QTest::newRow("list") << "list" << levels + QStringList{"decimalBox", "hexBox", "nameBox"};
}

// QLineEdit emits textChanged only when the text differs, so a box that kept its text would be
// missing from the list, and one written twice with different texts would stand in it twice. The
// comparison thus checks the order and that each box changes once.
void TestColorReadouts::boxesChangeInTheirOrder() {
    QFETCH(QString, road);
    QFETCH(QStringList, order);

    // Black differs from the start colour in every box.
    if (road == QLatin1String("swatch"))
        m_readouts->showPick(color::kBlack);
    else if (road == QLatin1String("palette"))
        m_readouts->showPickThroughTrackBars(color::kBlack);
    else
        m_readouts->showListPick(color::kBlack, QStringLiteral("Black"));
    QCOMPARE(takeChanges(), order);
}

// Green is left at 112, so applying the bars must combine two new levels with an old one: 0, 112
// and 255 make #0070FF. The table has no name for that colour, and the name box must be emptied of
// the start colour's name.
void TestColorReadouts::trackBarsAreReadAsTheyStand() {
    m_ui.redTrackBar->setValue(0);
    m_ui.blueTrackBar->setValue(255);
    // Set from code, the track bars refresh nothing until they are applied.
    QCOMPARE(m_ui.hexBox->text(), QStringLiteral("#9370D8"));
    m_readouts->applyTrackBars();
    QCOMPARE(m_readouts->shown().value, 112 * 256 + 255 * 65536);
    QCOMPARE(m_ui.redLevelBox->text(), QStringLiteral("0"));
    QCOMPARE(m_ui.blueLevelBox->text(), QStringLiteral("255"));
    QCOMPARE(m_ui.hexBox->text(), QStringLiteral("#0070FF"));
    QCOMPARE(m_ui.nameBox->text(), QString());
}

// 16776960 is 255 * 256 + 255 * 65536: no red, full green and blue. The name box keeps the text
// passed in, although the table's own name for this colour is longer, as the next test shows.
void TestColorReadouts::listPickShowsTheEntrysOwnText() {
    m_readouts->showListPick(16776960, QStringLiteral("Aqua"));
    QCOMPARE(m_ui.nameBox->text(), QStringLiteral("Aqua"));
    QCOMPARE(m_ui.hexBox->text(), QStringLiteral("#00FFFF"));
    QCOMPARE(m_ui.decimalBox->text(), QStringLiteral("16776960"));
    QCOMPARE(m_ui.colorStrip->color(), 16776960);
    QCOMPARE(m_ui.greenTrackBar->sliderPosition(), 255);
}

// The second pick brings the same value, so a refresh skipped because the colour is unchanged
// would leave the list's text standing.
void TestColorReadouts::tableNameReplacesTheListTextOnTheSameColour() {
    m_readouts->showListPick(16776960, QStringLiteral("Aqua"));
    m_readouts->showPick(16776960);
    QCOMPARE(m_ui.nameBox->text(), QStringLiteral("cyan или aqua"));
    // A colour without a name shows none, refreshed once or twice.
    m_readouts->showPick(1);
    QCOMPARE(m_ui.nameBox->text(), QString());
    m_readouts->showPick(1);
    QCOMPARE(m_ui.nameBox->text(), QString());
}

void TestColorReadouts::letterCaseRewritesOnlyTheHexCode() {
    m_readouts->showListPick(16776960, QStringLiteral("Aqua"));
    // Drops the changes made by the list pick, so that the comparison below sees only what the
    // letter case did.
    takeChanges();
    m_readouts->setLetterCase(color::LetterCase::Lower);
    QCOMPARE(m_ui.hexBox->text(), QStringLiteral("#00ffff"));
    QCOMPARE(takeChanges(), QStringList{"hexBox"});
    // Looking the name up again would have put the table's text here in place of the list's.
    QCOMPARE(m_ui.nameBox->text(), QStringLiteral("Aqua"));
    // Every later colour follows the case chosen.
    m_readouts->showPick(14184595);
    QCOMPARE(m_ui.hexBox->text(), QStringLiteral("#9370d8"));
}

void TestColorReadouts::chosenTextIsTheBoxAsShown_data() {
    QTest::addColumn<int>("readout");
    QTest::addColumn<QString>("text");
    QTest::newRow("decimal") << int(output::Readout::Decimal) << "16776960";
    QTest::newRow("hex, lower case") << int(output::Readout::Hex) << "#00ffff";
    QTest::newRow("name, the list's text") << int(output::Readout::Name) << "Cyan";
}

// The case is set before the pick and the copy choice after it, so the text must follow both. The
// hex row expects #00ffff in lower case, and the name row the list's Cyan instead of the table's
// joined name.
void TestColorReadouts::chosenTextIsTheBoxAsShown() {
    QFETCH(int, readout);
    QFETCH(QString, text);

    m_readouts->setLetterCase(color::LetterCase::Lower);
    m_readouts->showListPick(16776960, QStringLiteral("Cyan"));
    m_readouts->setCopyChoice(output::Readout(readout));
    QCOMPARE(m_readouts->chosenText(), text);
}

QTEST_MAIN(TestColorReadouts)
#include "tst_colorreadouts.moc"
