/*
 * Drives a real main window with simulated mouse clicks and key presses, then reads back its text
 * boxes, its colour value and its focus. The tests with a _data partner run once for each row of
 * that table, with the row's values fetched at the start. Helpers turn a wish such as a palette
 * pixel or a list entry's text into the event that reaches it. The swatches can be clicked from
 * the start, but the palette and the list need their view chosen first.
 */
#include "output/ReadoutBox.h"
#include "pickers/NamedColorList.h"
#include "pickers/PalettePicker.h"
#include "support/MainWindowFixture.h"
#include "support/WindowDriving.h"
#include "window/LevelSlider.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

using namespace driving;

// What each picker's pick does to the main window's readouts, by the road it takes there: a
// swatch straight to the readouts, the palette through the track bars, the list with its entry's
// own text. None of them is taken for a move of a track bar's by the user.
class TestPickWiring : public MainWindowFixture {
    Q_OBJECT

private slots:
    void init();

    void swatchPickShowsTheTableName_data();
    void swatchPickShowsTheTableName();
    void secondClickOnTheSameSwatchChangesNothing();
    void palettePickGoesThroughTheTrackBars_data();
    void palettePickGoesThroughTheTrackBars();
    void paletteColourWithoutANameShowsNone();
    void listIsMadeWhenFirstShown();
    void listPickShowsTheEntrysOwnText_data();
    void listPickShowsTheEntrysOwnText();
    void listTextGivesWayToTheTableNameOnTheSameSwatch();
    void listTextGoesWithTheNextColourChange();
    void picksElsewhereLeaveTheSelection();
    void tabbingToTheListPicksNothing();
    void lowerCaseHoldsForListPicks();
    void tabStopsAtThePickerShown_data();
    void tabStopsAtThePickerShown();
    void swatchMarkStartsOnTheColourOnShow_data();
    void swatchMarkStartsOnTheColourOnShow();

private:
    // Clicks the choice instead of setting its state, so the view changes as it does for a user.
    // For the list this must come before any use of nameList, which is null until then.
    void showView(QRadioButton* choice) { QTest::mouseClick(choice, Qt::LeftButton); }
    // The control that Tab gives the focus to from the one named, with the main window in front.
    QWidget* tabFrom(QWidget* control);
    // Presses the middle of a palette picture's pixel, through the window as the pointer does.
    void pressPalette(QPoint pixel);
    int rowOf(const QString& text) const;

    // Counts the red track bar's report of moves made by the user. Picks change the red level from
    // its starting 147, so a bar that took a set level for a user's move would be caught here.
    std::unique_ptr<QSignalSpy> m_userMoves;
};

// Qt Test runs this before each test and before each data row, so counts never carry over. The
// fixture's init has to come first, since the spy attaches to a track bar of the window.
void TestPickWiring::init() {
    MainWindowFixture::init();
    m_userMoves = std::make_unique<QSignalSpy>(ui().redTrackBar, &LevelSlider::movedByUser);
}

// Returns null when the window does not become active. Without an active window the application
// has no focus widget, so the wait comes before the focus is set; callers compare the result or
// check it for null.
QWidget* TestPickWiring::tabFrom(QWidget* control) {
    mainWindow().activateWindow();
    if (!QTest::qWaitForWindowActive(&mainWindow()))
        return nullptr;
    control->setFocus(Qt::TabFocusReason);
    QTest::keyClick(control, Qt::Key_Tab);
    return QApplication::focusWidget();
}

// The pixel is given in the picture's own coordinates and translated to the view's, so the tests
// need not know where the view draws the picture.
void TestPickWiring::pressPalette(QPoint pixel) {
    clickAt(ui().paletteView, inDrawingArea(ui().paletteView, pixel));
}

// Gives -1 unless exactly one entry has the text, so a missing or doubled entry is not mistaken
// for a row. The list must have been shown before, or there is no nameList to search.
int TestPickWiring::rowOf(const QString& text) const {
    const QList<QListWidgetItem*> found = ui().nameList->findItems(text, Qt::MatchExactly);
    return found.size() == 1 ? ui().nameList->row(found.first()) : -1;
}

// The values hold red in the lowest byte, then green, then blue. For yellowgreen that is 154 + 256
// * 205 + 65536 * 50 = 3329434.
void TestPickWiring::swatchPickShowsTheTableName_data() {
    QTest::addColumn<int>("area");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("name");

    QTest::newRow("area 1 black") << 1 << 0 << "black";
    QTest::newRow("area 15 yellow, not in the list") << 15 << 65535 << "yellow";
    QTest::newRow("area 28 yellowgreen, not in the list") << 28 << 3329434 << "yellowgreen";
    QTest::newRow("area 99 the start colour") << 99 << 14184595 << "mediumpurple";
    QTest::newRow("area 129 blue") << 129 << 16711680 << "blue";
    QTest::newRow("area 130 joined magenta") << 130 << 16711935 << "magenta или fuchsia";
    QTest::newRow("area 135 joined cyan") << 135 << 16776960 << "cyan или aqua";
    QTest::newRow("area 140 white") << 140 << 16777215 << "white";
}

void TestPickWiring::swatchPickShowsTheTableName() {
    QFETCH(int, area);
    QFETCH(int, value);
    QFETCH(QString, name);

    clickSwatch(ui().swatchView, area);
    compareShownColor(value);
    // A failed comparison inside a helper returns only from the helper, so the test has to ask for
    // the failure and stop by itself.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(ui().nameBox->text(), name);
    QCOMPARE(m_userMoves->count(), 0);
}

// Compares all the readouts as one string, so a change in any of them on the second click shows,
// not only a change of the name.
void TestPickWiring::secondClickOnTheSameSwatchChangesNothing() {
    clickSwatch(ui().swatchView, 57);
    const QString once = readouts();
    clickSwatch(ui().swatchView, 57);
    QCOMPARE(readouts(), once);
    QCOMPARE(ui().nameBox->text(), QStringLiteral("tan"));
}

// Expected colours are written as hex codes and turned into values by the test. An empty name
// stands for a colour that the table has no name for.
void TestPickWiring::palettePickGoesThroughTheTrackBars_data() {
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");

    QTest::newRow("row 0 is white") << QPoint(120, 0) << "#FFFFFF"
                                    << "white";
    QTest::newRow("row 80 is black") << QPoint(40, 80) << "#000000"
                                     << "black";
    QTest::newRow("a shade of green") << QPoint(80, 45) << "#009047"
                                      << "";
}

void TestPickWiring::palettePickGoesThroughTheTrackBars() {
    QFETCH(QPoint, pixel);
    QFETCH(QString, code);
    QFETCH(QString, name);

    showView(ui().paletteViewChoice);
    pressPalette(pixel);
    compareShownColor(valueOfCode(code));
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(ui().nameBox->text(), name);
    QCOMPARE(m_userMoves->count(), 0);
}

void TestPickWiring::paletteColourWithoutANameShowsNone() {
    showView(ui().paletteViewChoice);
    pressPalette(QPoint(40, 38)); // the vivid yellow, #F8E909
    QCOMPARE(ui().hexBox->text(), QStringLiteral("#F8E909"));
    // Red counts least and blue most: 248 + 59648 + 589824 = 649720. Reading the digits F8E909 as
    // one hex number would give 16312585 instead.
    QCOMPARE(ui().decimalBox->text(), QString::number(248 + 256 * 233 + 65536 * 9));
    QCOMPARE(ui().redLevelBox->text(), QStringLiteral("248"));
    QCOMPARE(ui().greenLevelBox->text(), QStringLiteral("233"));
    QCOMPARE(ui().blueLevelBox->text(), QStringLiteral("9"));
    QCOMPARE(ui().nameBox->text(), QString());
    // A second press on the same pixel leaves the same state.
    const QString once = readouts();
    pressPalette(QPoint(40, 38));
    QCOMPARE(readouts(), once);
    QCOMPARE(mainWindow().shownColor().value(), 248 + 256 * 233 + 65536 * 9);
}

// The other tests that use the list rely on this order: no list before the choice is clicked, and
// one with nothing selected after it, although a colour is already on show.
void TestPickWiring::listIsMadeWhenFirstShown() {
    QCOMPARE(ui().nameList, nullptr);
    showView(ui().listViewChoice);
    QVERIFY(ui().nameList != nullptr && ui().nameList->isVisible());
    QVERIFY(ui().nameList->selectedItems().isEmpty());
}

void TestPickWiring::listPickShowsTheEntrysOwnText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");

    QTest::newRow("Aqua, not the table's joined name") << "Aqua" << 16776960;
    QTest::newRow("deeppink keeps its lower case") << "deeppink" << 9639167;
    QTest::newRow("Mediumpurple with its capital") << "Mediumpurple" << 14184595;
    QTest::newRow("Black, the levels all 0") << "Black" << 0;
}

// The name must match the entry letter for letter, so Aqua may not turn into the table's joined
// name even though both stand for 16776960.
void TestPickWiring::listPickShowsTheEntrysOwnText() {
    QFETCH(QString, text);
    QFETCH(int, value);

    showView(ui().listViewChoice);
    clickEntry(ui().nameList, rowOf(text));
    compareShownColor(value);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(ui().nameBox->text(), text);
    QCOMPARE(m_userMoves->count(), 0);
}

// Aqua and swatch 135 have the same value, 16776960, so the colour does not change here. The name
// must still be replaced, which means a pick cannot be skipped just because its value is already
// on show.
void TestPickWiring::listTextGivesWayToTheTableNameOnTheSameSwatch() {
    showView(ui().listViewChoice);
    clickEntry(ui().nameList, rowOf(QStringLiteral("Aqua")));
    QCOMPARE(ui().nameBox->text(), QStringLiteral("Aqua"));
    showView(ui().swatchViewChoice);
    clickSwatch(ui().swatchView, 135);
    QCOMPARE(ui().nameBox->text(), QStringLiteral("cyan или aqua"));
}

// Aqua has red 0. One step right makes red 1, a colour without a name; one step left brings back
// the same value, but now with the table's name, so the entry's text must be forgotten at the
// first change and not merely hidden.
void TestPickWiring::listTextGoesWithTheNextColourChange() {
    showView(ui().listViewChoice);
    clickEntry(ui().nameList, rowOf(QStringLiteral("Aqua")));
    QTest::keyClick(ui().redTrackBar, Qt::Key_Right);
    QCOMPARE(ui().nameBox->text(), QString());
    QTest::keyClick(ui().redTrackBar, Qt::Key_Left);
    QCOMPARE(ui().nameBox->text(), QStringLiteral("cyan или aqua"));
}

// The selection records the last pick made in the list, not the colour on show. A key on a track
// bar and a swatch pick both change the colour, while Tomato stays selected.
void TestPickWiring::picksElsewhereLeaveTheSelection() {
    showView(ui().listViewChoice);
    clickEntry(ui().nameList, rowOf(QStringLiteral("Tomato")));
    QTest::keyClick(ui().blueTrackBar, Qt::Key_End);
    showView(ui().swatchViewChoice);
    clickSwatch(ui().swatchView, 3);
    showView(ui().listViewChoice);
    QCOMPARE(ui().nameList->selectedItems().size(), 1);
    QCOMPARE(ui().nameList->selectedItems().first()->text(), QStringLiteral("Tomato"));
    // Showing the list again picks nothing: the swatch's colour stays.
    QCOMPARE(ui().nameBox->text(), QStringLiteral("darkred"));
}

// Gaining the focus can give an item view a current entry, so being current must not count as
// being picked. The start colour, its name and the empty selection all have to survive.
void TestPickWiring::tabbingToTheListPicksNothing() {
    showView(ui().listViewChoice);
    mainWindow().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&mainWindow()));
    // Once round the whole tab order at most.
    const int controls = int(mainWindow().findChildren<QWidget*>().size());
    // The bound ends the loop even when the list cannot be reached by Tab; the comparison after it
    // then fails instead of the test hanging.
    for (int presses = 0; presses < controls && QApplication::focusWidget() != ui().nameList;
         ++presses)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ui().nameList);
    QCOMPARE(mainWindow().shownColor().value(), 14184595);
    QCOMPARE(ui().nameBox->text(), QStringLiteral("mediumpurple"));
    QVERIFY(ui().nameList->selectedItems().isEmpty());
}

// The letter case applies to the hex code alone: the code becomes #f0f8ff while the entry's text
// keeps its capital A.
void TestPickWiring::lowerCaseHoldsForListPicks() {
    QTest::mouseClick(ui().lowerCaseButton, Qt::LeftButton);
    showView(ui().listViewChoice);
    clickEntry(ui().nameList, rowOf(QStringLiteral("Aliceblue")));
    QCOMPARE(ui().hexBox->text(), QStringLiteral("#f0f8ff"));
    QCOMPARE(ui().nameBox->text(), QStringLiteral("Aliceblue"));
}

// Each picker has two rows that start from the same control, one with the picker shown and one
// with it hidden, so both its place in the tab order and its being passed over are checked. The
// texts are object names and must match those of the widgets.
void TestPickWiring::tabStopsAtThePickerShown_data() {
    QTest::addColumn<QString>("view");    // the view choice clicked
    QTest::addColumn<QString>("from");    // the control Tab is pressed on
    QTest::addColumn<QString>("reached"); // the control it gives the focus to
    const auto row = [](const char* name, const char* view, const char* from, const char* reached) {
        QTest::newRow(name) << QString::fromLatin1(view) << QString::fromLatin1(from)
                            << QString::fromLatin1(reached);
    };

    row("the palette, right after the exit button, while shown", "paletteViewChoice", "exitButton",
        "paletteView");
    row("not the palette while hidden", "swatchViewChoice", "exitButton", "redLevelBox");
    row("the swatches, right before the view choice, while shown", "swatchViewChoice", "nameBox",
        "swatchView");
    row("not the swatches while hidden", "paletteViewChoice", "nameBox", "paletteViewChoice");
}

void TestPickWiring::tabStopsAtThePickerShown() {
    QFETCH(QString, view);
    QFETCH(QString, from);
    QFETCH(QString, reached);

    showView(mainWindow().findChild<QRadioButton*>(view));
    QWidget* focused = tabFrom(mainWindow().findChild<QWidget*>(from));
    QVERIFY(focused != nullptr);
    QCOMPARE(focused->objectName(), reached);
}

void TestPickWiring::swatchMarkStartsOnTheColourOnShow_data() {
    QTest::addColumn<QString>("road"); // how the colour on show came
    QTest::addColumn<int>("marked");   // the colour of the swatch the mark starts on

    QTest::newRow("the start colour") << "start" << 14184595;
    QTest::newRow("a list pick") << "list" << 4678655;
    QTest::newRow("a palette press on white") << "palette" << 16777215;
    // One step right takes red from 147 to 148, giving 14184596. With no swatch of that colour the
    // mark falls back to the first one, black, whose value is 0.
    QTest::newRow("a track bar moved to a colour no swatch shows: the first swatch")
        << "track bar" << 0;
}

// The colour is set before the focus reaches the swatches, because the mark is placed by what is
// on show then. The road "start" has no branch, as the window already opens on that colour.
void TestPickWiring::swatchMarkStartsOnTheColourOnShow() {
    QFETCH(QString, road);
    QFETCH(int, marked);

    if (road == QLatin1String("list")) {
        showView(ui().listViewChoice);
        clickEntry(ui().nameList, rowOf(QStringLiteral("Tomato")));
    } else if (road == QLatin1String("palette")) {
        showView(ui().paletteViewChoice);
        pressPalette(QPoint(120, 0));
    } else if (road == QLatin1String("track bar")) {
        QTest::keyClick(ui().redTrackBar, Qt::Key_Right);
    }
    showView(ui().swatchViewChoice);
    QCOMPARE(tabFrom(ui().nameBox), ui().swatchView);
    // Enter picks the swatch under the mark.
    QTest::keyClick(ui().swatchView, Qt::Key_Return);
    // The mark is read through the colour it picks. In the first three rows that is the colour
    // already on show; in the track bar row the pick changes it to black.
    QCOMPARE(mainWindow().shownColor().value(), marked);
}

QTEST_MAIN(TestPickWiring)
#include "tst_pickwiring.moc"
