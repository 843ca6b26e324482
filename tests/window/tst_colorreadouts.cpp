/*
 * Tests how a colour reaches the track bars, boxes and strip, with the controls built on a plain
 * widget instead of the main window. init wires the shown colour's changed signal to the readouts'
 * refresh, so a test only has to show a colour and then look at the controls. Text changes of the
 * six boxes are logged by object name, which lets a test check the order of the writes as well as
 * the results.
 */
#include "output/ReadoutBox.h"
#include "window/ColorReadouts.h"
#include "window/ColorStrip.h"
#include "window/LevelSlider.h"
#include "window/ShownColor.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using Road = ShownColor::Road;

// The colour on show and the readouts that follow it, by every road a colour arrives on: what
// each refreshes, in what order, and what it leaves alone.
class TestColorReadouts : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startShowsTheTrackBarsColour();
    void pickLoadsTheTrackBarsWithoutAScroll();
    void boxesChangeInTheirOrder_data();
    void boxesChangeInTheirOrder();
    void eachChangeIsToldOnce_data();
    void eachChangeIsToldOnce();
    void trackBarsAreReadAsTheyStand();
    void listPickShowsTheEntrysOwnText();
    void tableNameReplacesTheListTextOnTheSameColour();
    void letterCaseRewritesOnlyTheHexCode();

private:
    // The boxes in the order their texts changed since the last call.
    QStringList takeChanges();

    std::unique_ptr<QWidget> m_window;
    MainWindowControls m_ui;
    std::unique_ptr<ShownColor> m_shown;
    std::unique_ptr<ColorReadouts> m_readouts;
    // Object names of the boxes, appended by the textChanged connections made in init and emptied
    // by takeChanges and cleanup.
    QStringList m_changes;
};

// The order matters: the readouts are built on the controls and the shown colour, and refresh must
// be connected before the first colour is shown, or the boxes would miss the start colour.
void TestColorReadouts::init() {
    m_window = std::make_unique<QWidget>();
    m_ui = buildMainWindowControls(m_window.get());
    m_shown = std::make_unique<ShownColor>();
    m_readouts = std::make_unique<ColorReadouts>(m_ui, *m_shown);
    connect(m_shown.get(), &ShownColor::changed, m_window.get(),
            [this](Road road) { m_readouts->refresh(road); });
    m_shown->show(m_readouts->trackBarsColor(), Road::TrackBars);
    // Connected only after the start colour is shown, so filling the boxes for the first time is
    // not logged and each test begins with an empty list.
    for (output::ReadoutBox* box : {m_ui.redLevelBox, m_ui.greenLevelBox, m_ui.blueLevelBox,
                                    m_ui.decimalBox, m_ui.hexBox, m_ui.nameBox})
        connect(box, &QLineEdit::textChanged, m_window.get(),
                [this, box] { m_changes << box->objectName(); });
}

// Takes things down in the reverse order of init, so the readouts go before the shown colour and
// the controls they were built on. The log is cleared last, as the test object itself lives on
// through all its test functions.
void TestColorReadouts::cleanup() {
    m_readouts.reset();
    m_shown.reset();
    m_window.reset();
    m_changes.clear();
}

QStringList TestColorReadouts::takeChanges() {
    // The exchange hands over the log and leaves an empty one, so the next call reports only later
    // changes.
    return std::exchange(m_changes, {});
}

void TestColorReadouts::startShowsTheTrackBarsColour() {
    // 216 * 65536 + 112 * 256 + 147 = 14184595: the value keeps red in its lowest byte, while the
    // hex code writes red first.
    QCOMPARE(m_shown->value(), 14184595);
    QCOMPARE(m_shown->name(), QStringLiteral("mediumpurple"));
    QCOMPARE(m_ui.redLevelBox->text(), QStringLiteral("147"));
    QCOMPARE(m_ui.greenLevelBox->text(), QStringLiteral("112"));
    QCOMPARE(m_ui.blueLevelBox->text(), QStringLiteral("216"));
    QCOMPARE(m_ui.colorStrip->color(), 14184595);
    QCOMPARE(m_ui.decimalBox->text(), QStringLiteral("14184595"));
    QCOMPARE(m_ui.hexBox->text(), QStringLiteral("#9370D8"));
    QCOMPARE(m_ui.nameBox->text(), QStringLiteral("mediumpurple"));
}

void TestColorReadouts::pickLoadsTheTrackBarsWithoutAScroll() {
    QSignalSpy red(m_ui.redTrackBar, &LevelSlider::movedByUser);
    QSignalSpy blue(m_ui.blueTrackBar, &LevelSlider::movedByUser);
    // 16711680 is 255 * 65536, pure blue. Red goes from 147 to 0 and blue from 216 to 255, so both
    // watched bars really move, and the zero count shows that a refresh is not taken for the
    // user's move.
    m_shown->show(16711680, Road::Pick);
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
    QTest::newRow("a pick") << "pick" << levels + QStringList{"hexBox", "decimalBox", "nameBox"};
    QTest::newRow("the track bars")
        << "track bars" << levels + QStringList{"hexBox", "decimalBox", "nameBox"};
    // The list writes the decimal value before the hex code.
    QTest::newRow("the list") << "list" << levels + QStringList{"decimalBox", "hexBox", "nameBox"};
}

void TestColorReadouts::boxesChangeInTheirOrder() {
    QFETCH(QString, road);
    QFETCH(QStringList, order);

    // Black differs from the start colour in every box.
    if (road == QLatin1String("pick")) {
        m_shown->show(color::kBlack, Road::Pick);
    } else if (road == QLatin1String("track bars")) {
        for (LevelSlider* bar : {m_ui.redTrackBar, m_ui.greenTrackBar, m_ui.blueTrackBar})
            bar->setValue(0);
        m_shown->show(m_readouts->trackBarsColor(), Road::TrackBars);
    } else {
        m_shown->showListEntry(color::kBlack, QStringLiteral("Black"));
    }
    // textChanged is silent when a text stays the same, so a colour that kept green at 112 would
    // leave greenLevelBox out of the list. A box that passed through an intermediate text would
    // stand in it twice.
    QCOMPARE(takeChanges(), order);
}

void TestColorReadouts::eachChangeIsToldOnce_data() {
    QTest::addColumn<QString>("change");
    QTest::newRow("a pick") << "pick";
    QTest::newRow("the same colour again") << "same";
    QTest::newRow("a list entry") << "list";
    QTest::newRow("the letter case") << "case";
}

void TestColorReadouts::eachChangeIsToldOnce() {
    QFETCH(QString, change);

    // The spy starts after init, so showing the start colour is not counted.
    QSignalSpy changed(m_shown.get(), &ShownColor::changed);
    if (change == QLatin1String("pick"))
        m_shown->show(color::kWhite, Road::Pick);
    else if (change == QLatin1String("same"))
        m_shown->show(m_shown->value(), Road::Pick);
    else if (change == QLatin1String("list"))
        m_shown->showListEntry(color::kWhite, QStringLiteral("White"));
    else
        m_shown->setLetterCase(color::LetterCase::Lower);
    QCOMPARE(changed.count(), 1);
}

void TestColorReadouts::trackBarsAreReadAsTheyStand() {
    m_ui.redTrackBar->setValue(0);
    m_ui.blueTrackBar->setValue(255);
    // Set from code, the track bars refresh nothing until their colour is shown.
    QCOMPARE(m_ui.hexBox->text(), QStringLiteral("#9370D8"));
    m_shown->show(m_readouts->trackBarsColor(), Road::TrackBars);
    // Green was not moved and keeps 112, which is 0x70 in the hex code below. This mix has no
    // name, so the name box ends up empty.
    QCOMPARE(m_shown->value(), 112 * 256 + 255 * 65536);
    QCOMPARE(m_ui.redLevelBox->text(), QStringLiteral("0"));
    QCOMPARE(m_ui.blueLevelBox->text(), QStringLiteral("255"));
    QCOMPARE(m_ui.hexBox->text(), QStringLiteral("#0070FF"));
    QCOMPARE(m_ui.nameBox->text(), QString());
}

void TestColorReadouts::listPickShowsTheEntrysOwnText() {
    // 16776960 is 255 * 256 + 255 * 65536: no red, full green and blue. The name box must repeat
    // the entry's text as given, not the table's name for the same colour, which the next test
    // shows to be different.
    m_shown->showListEntry(16776960, QStringLiteral("Aqua"));
    QCOMPARE(m_ui.nameBox->text(), QStringLiteral("Aqua"));
    QCOMPARE(m_ui.hexBox->text(), QStringLiteral("#00FFFF"));
    QCOMPARE(m_ui.decimalBox->text(), QStringLiteral("16776960"));
    QCOMPARE(m_ui.colorStrip->color(), 16776960);
    QCOMPARE(m_ui.greenTrackBar->sliderPosition(), 255);
}

void TestColorReadouts::tableNameReplacesTheListTextOnTheSameColour() {
    m_shown->showListEntry(16776960, QStringLiteral("Aqua"));
    // Only the road differs from the call before, so a refresh that skipped unchanged colours
    // would leave "Aqua" standing.
    m_shown->show(16776960, Road::Pick);
    QCOMPARE(m_ui.nameBox->text(), QStringLiteral("cyan или aqua"));
    // A colour without a name shows none, refreshed once or twice.
    m_shown->show(1, Road::Pick);
    QCOMPARE(m_ui.nameBox->text(), QString());
    m_shown->show(1, Road::Pick);
    QCOMPARE(m_ui.nameBox->text(), QString());
}

void TestColorReadouts::letterCaseRewritesOnlyTheHexCode() {
    m_shown->showListEntry(16776960, QStringLiteral("Aqua"));
    // Drops the changes the list entry made, so that the comparison below sees only those of the
    // letter case.
    takeChanges();
    m_shown->setLetterCase(color::LetterCase::Lower);
    QCOMPARE(m_ui.hexBox->text(), QStringLiteral("#00ffff"));
    QCOMPARE(takeChanges(), QStringList{"hexBox"});
    // The entry's own text survives, although changing the case sends the same changed signal as a
    // new colour does.
    QCOMPARE(m_ui.nameBox->text(), QStringLiteral("Aqua"));
    // Every later colour follows the case chosen.
    m_shown->show(14184595, Road::Pick);
    QCOMPARE(m_ui.hexBox->text(), QStringLiteral("#9370d8"));
}

// Makes the application object that widgets need and runs the slots. The moc output is included
// after it because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestColorReadouts)
#include "tst_colorreadouts.moc"
