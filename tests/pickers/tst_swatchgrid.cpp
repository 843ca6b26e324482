#include "color/ColorNameTable.h"
#include "pickers/PickerTexts.h"
#include "pickers/SwatchGrid.h"
#include "support/MarkVisibility.h"
#include "support/Themes.h"
#include "support/WidgetDriving.h"

#include <QAccessible>
#include <QSignalSpy>

#include <memory>

using namespace driving;
using pickers::SwatchGrid;

namespace {

// The cells of the bitmap, as drawn: 20 columns 12 pixels wide, rows of uneven heights.
constexpr int kRowTops[] = {0, 11, 24, 35, 47, 58, 71, 82};
// The pixels of the drawing area, 240 x 82: just the bitmap.
const QRect kDrawingArea(0, 0, 240, 82);
constexpr int kFrameWidth = 2;

int rowAt(int y) {
    int row = 0;
    while (kRowTops[row + 1] <= y)
        ++row;
    return row;
}

// Area n's colour: the table's entries in order, then white twice.
int colourOfArea(int number) {
    return number <= 138 ? color::ColorNameTable[std::size_t(number - 1)].value : 16777215;
}

// The cell of area n in the drawing area, as drawn.
QRect cellOf(int number) {
    const int column = (number - 1) / 7;
    const int row = (number - 1) % 7;
    return QRect(12 * column, kRowTops[row], 12, kRowTops[row + 1] - kRowTops[row]);
}

// The swatch in a column and a row: the grid is filled column by column.
int swatchAt(int column, int row) {
    return 7 * column + row + 1;
}

// The keys from anywhere to a swatch: to the first, then across and down.
QList<QKeyCombination> keysTo(int column, int row) {
    QList<QKeyCombination> keys{Qt::CTRL | Qt::Key_Home};
    keys << QList<QKeyCombination>(column, Qt::Key_Right)
         << QList<QKeyCombination>(row, Qt::Key_Down);
    return keys;
}

constexpr int kStartColour = 14184595; // mediumpurple, swatch 99

using Keys = QList<QKeyCombination>;

// Of the areas that hold a pixel, the one made last, which lies in front.
int lastAreaHolding(QPoint pixel) {
    int last = 0;
    for (int number = 1; number <= 140; ++number)
        if (SwatchGrid::areaRect(number).contains(pixel))
            last = number;
    return last;
}

} // namespace

// The swatch view on its own, clicked as a user clicks it, at whatever scale the screen has.
class TestSwatchGrid : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void picks_data();
    void picks();
    void everyAreaPicksTheCellItCovers();
    void bitmapShowsEachCellInItsColour();
    void uncoveredPixelsPickNothing();
    void sharedPixelGoesToTheLaterArea();
    void clickNeedsTheReleaseOnTheAreaPressed();
    void clickOnTheFramePicksNothing();
    void secondClickOnTheSameSwatchPicksItAgain();
    void viewSettings();

    void keysMoveTheMark_data();
    void keysMoveTheMark();
    void enterAndSpacePickWhatAClickPicks_data();
    void enterAndSpacePickWhatAClickPicks();
    void markStartsOnTheColourOnShow_data();
    void markStartsOnTheColourOnShow();
    void markComesBackToThePickedSwatch();
    void markShowsOnlyWithTheFocus();
    void markStandsOutOnEverySwatch_data();
    void markStandsOutOnEverySwatch();
    void screenReaderListsEverySwatch();
    void screenReaderFollowsTheMarkAndThePick();

private:
    // Mouse steps at a point of the drawing area.
    void clickInArea(QPoint point, Qt::MouseButton button = Qt::LeftButton) {
        clickAt(m_grid, inDrawingArea(m_grid, point), button);
    }
    void pressInArea(QPoint point) { pressAt(m_grid, inDrawingArea(m_grid, point)); }
    void releaseInArea(QPoint point) { releaseAt(m_grid, inDrawingArea(m_grid, point)); }

    QImage picture() const { return m_grid->grab().toImage(); }
    QRect drawingArea() const { return kDrawingArea.translated(m_grid->contentsRect().topLeft()); }
    // The swatch the mark stands on, as the picture shows it: the one whose cell holds every
    // pixel the mark changed from the picture without it; 0 where it changed none, or pixels of
    // more than one cell.
    int markedOnPicture(const QImage& unfocused) const;

    std::unique_ptr<QWidget> m_window;
    SwatchGrid* m_grid = nullptr;
    std::unique_ptr<QSignalSpy> m_picks;
};

void TestSwatchGrid::init() {
    m_grid = new SwatchGrid;
    m_window =
        windowBesideAButton(m_grid, kDrawingArea.size() + 2 * QSize(kFrameWidth, kFrameWidth));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QVERIFY(!m_grid->hasFocus());
    m_picks = std::make_unique<QSignalSpy>(m_grid, &SwatchGrid::colorPicked);
}

void TestSwatchGrid::cleanup() {
    m_picks.reset();
    m_window.reset();
}

int TestSwatchGrid::markedOnPicture(const QImage& unfocused) const {
    const QRect changed = mark_visibility::boxOfChanges(picture(), unfocused, m_grid->rect())
                              .translated(-m_grid->contentsRect().topLeft());
    for (int number = 1; number <= 140; ++number)
        if (!changed.isEmpty() && cellOf(number).contains(changed))
            return number;
    return 0;
}

void TestSwatchGrid::picks_data() {
    QTest::addColumn<int>("area");
    QTest::addColumn<int>("value");

    QTest::newRow("area 1 black") << 1 << 0;
    QTest::newRow("area 15 yellow, not in the list") << 15 << 65535;
    QTest::newRow("area 28 yellowgreen, not in the list") << 28 << 3329434;
    QTest::newRow("area 99 the start colour") << 99 << 14184595;
    QTest::newRow("area 129 blue") << 129 << 16711680;
    QTest::newRow("area 130 joined magenta") << 130 << 16711935;
    QTest::newRow("area 135 joined cyan") << 135 << 16776960;
    QTest::newRow("area 138 white") << 138 << 16777215;
    QTest::newRow("area 139 white") << 139 << 16777215;
    QTest::newRow("area 140 white") << 140 << 16777215;
}

void TestSwatchGrid::picks() {
    QFETCH(int, area);
    QFETCH(int, value);

    clickSwatch(m_grid, area);
    QCOMPARE(m_picks->count(), 1);
    QCOMPARE(m_picks->first().first().toInt(), value);
}

void TestSwatchGrid::everyAreaPicksTheCellItCovers() {
    for (int number = 1; number <= 140; ++number) {
        const QRect area = SwatchGrid::areaRect(number);
        QCOMPARE(area.size(), QSize(13, 13));
        const QPoint centre = area.center();
        const int column = (number - 1) / 7;
        const int row = (number - 1) % 7;
        QVERIFY2(centre.x() / 12 == column && rowAt(centre.y()) == row,
                 qPrintable(QStringLiteral("area %1 is not over its cell").arg(number)));

        const QRgb shown =
            shownAt(m_grid, QPointF(inDrawingArea(m_grid, centre)) + QPointF(0.5, 0.5));
        clickInArea(centre);
        QCOMPARE(m_picks->count(), number);
        QCOMPARE(m_picks->last().first().toInt(), valueOfRgb(shown));
        QCOMPARE(m_picks->last().first().toInt(), colourOfArea(number));
    }
}

void TestSwatchGrid::bitmapShowsEachCellInItsColour() {
    // The drawing area lies inside a frame two pixels wide.
    QCOMPARE(m_grid->contentsRect().topLeft(), QPoint(kFrameWidth, kFrameWidth));
    const QImage shown = m_grid->grab().toImage();
    const qreal ratio = shown.devicePixelRatio();
    for (int y = 0; y < kDrawingArea.height(); ++y) {
        for (int x = 0; x < kDrawingArea.width(); ++x) {
            const int expected = colourOfArea(7 * (x / 12) + rowAt(y) + 1);
            const QPointF device =
                (QPointF(inDrawingArea(m_grid, QPoint(x, y))) + QPointF(0.5, 0.5)) * ratio;
            QCOMPARE(valueOfRgb(shown.pixel(qFloor(device.x()), qFloor(device.y()))), expected);
        }
    }
}

void TestSwatchGrid::uncoveredPixelsPickNothing() {
    QList<QPoint> uncovered;
    for (int y = 0; y < kDrawingArea.height(); ++y)
        for (int x = 0; x < kDrawingArea.width(); ++x)
            if (lastAreaHolding(QPoint(x, y)) == 0)
                uncovered << QPoint(x, y);
    // Eleven of the top pixel row of area 80's cell and ten of the bottom row of area 111's.
    QCOMPARE(uncovered.size(), 21);
    for (const QPoint& pixel : uncovered)
        QVERIFY2(pixel.y() == 24 || pixel.y() == 70,
                 qPrintable(QStringLiteral("%1, %2").arg(pixel.x()).arg(pixel.y())));

    for (const QPoint& pixel : uncovered)
        clickInArea(pixel);
    QCOMPARE(m_picks->count(), 0);
}

void TestSwatchGrid::sharedPixelGoesToTheLaterArea() {
    // Every pair of overlapping areas of different colours, clicked on a pixel they share.
    int pairs = 0;
    for (int earlier = 1; earlier <= 140; ++earlier) {
        for (int later = earlier + 1; later <= 140; ++later) {
            const QRect shared =
                SwatchGrid::areaRect(earlier) & SwatchGrid::areaRect(later) & kDrawingArea;
            if (shared.isEmpty() || colourOfArea(earlier) == colourOfArea(later))
                continue;
            // The pixel of the overlap nearest the earlier area's middle.
            const QPoint middle = SwatchGrid::areaRect(earlier).center();
            const QPoint pixel(std::clamp(middle.x(), shared.left(), shared.right()),
                               std::clamp(middle.y(), shared.top(), shared.bottom()));
            if (lastAreaHolding(pixel) != later)
                continue; // a third area, later still, lies in front there
            clickInArea(pixel);
            QVERIFY2(!m_picks->isEmpty() &&
                         m_picks->takeLast().first().toInt() == colourOfArea(later),
                     qPrintable(QStringLiteral("the pixel %1, %2 shared by areas %3 and %4")
                                    .arg(pixel.x())
                                    .arg(pixel.y())
                                    .arg(earlier)
                                    .arg(later)));
            ++pairs;
        }
    }
    // Neighbours overlap down each column and across each row.
    QVERIFY2(pairs > 200, qPrintable(QString::number(pairs)));
}

void TestSwatchGrid::clickNeedsTheReleaseOnTheAreaPressed() {
    const QRect area = SwatchGrid::areaRect(57);
    // Pressed on one area, released on another: no click.
    pressInArea(area.center());
    releaseInArea(SwatchGrid::areaRect(65).center());
    // The right button clicks nothing either.
    clickInArea(area.center(), Qt::RightButton);
    QCOMPARE(m_picks->count(), 0);
    // Released elsewhere on the same area, it is a click.
    pressInArea(area.center());
    releaseInArea(area.topLeft() + QPoint(1, 1));
    QCOMPARE(m_picks->count(), 1);
    QCOMPARE(m_picks->first().first().toInt(), colourOfArea(57));
}

void TestSwatchGrid::clickOnTheFramePicksNothing() {
    // Area 1 reaches a pixel past the drawing area's top-left corner, over the frame; the frame
    // takes the click there, and the area does not.
    QVERIFY(SwatchGrid::areaRect(1).contains(QPoint(-1, 3)));
    clickInArea(QPoint(-1, 3));
    QCOMPARE(m_picks->count(), 0);
    clickInArea(QPoint(0, 3));
    QCOMPARE(m_picks->count(), 1);
    QCOMPARE(m_picks->first().first().toInt(), colourOfArea(1));
}

void TestSwatchGrid::secondClickOnTheSameSwatchPicksItAgain() {
    clickSwatch(m_grid, 57);
    clickSwatch(m_grid, 57);
    QCOMPARE(m_picks->count(), 2);
    QCOMPARE(m_picks->at(1).first().toInt(), colourOfArea(57));
}

void TestSwatchGrid::viewSettings() {
    QCOMPARE(m_grid->cursor().shape(), Qt::ArrowCursor);
    // The click areas are the view's own, with no widget or tooltip of their own.
    QVERIFY(m_grid->findChildren<QWidget*>().isEmpty());
}

void TestSwatchGrid::keysMoveTheMark_data() {
    QTest::addColumn<Keys>("keys");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");

    // From the swatch of the start colour, in column 14 of the top row.
    QTest::newRow("Right goes to the next column") << Keys{Qt::Key_Right} << 15 << 0;
    QTest::newRow("Left goes to the column before") << Keys{Qt::Key_Left} << 13 << 0;
    QTest::newRow("Down goes to the next row, not the next swatch's number")
        << Keys{Qt::Key_Down, Qt::Key_Down} << 14 << 2;
    QTest::newRow("Up on the top row stays") << Keys{Qt::Key_Up} << 14 << 0;
    QTest::newRow("Down on the bottom row stays, no wrap into the next column")
        << Keys(8, Qt::Key_Down) << 14 << 6;
    QTest::newRow("Right on the last column stays, no wrap into the next row")
        << Keys(6, Qt::Key_Right) << 19 << 0;
    QTest::newRow("Left on the first column stays") << Keys(15, Qt::Key_Left) << 0 << 0;
    QTest::newRow("Home goes to the first swatch of the row")
        << Keys{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Home} << 0 << 3;
    QTest::newRow("End goes to the last swatch of the row")
        << Keys{Qt::Key_Down, Qt::Key_End} << 19 << 1;
    QTest::newRow("Ctrl+Home goes to the first swatch of the grid")
        << Keys{Qt::Key_Down, Qt::CTRL | Qt::Key_Home} << 0 << 0;
    QTest::newRow("Ctrl+End goes to the last swatch of the grid")
        << Keys{Qt::CTRL | Qt::Key_End} << 19 << 6;
    QTest::newRow("the keypad's arrows move as the others do")
        << Keys{Qt::KeypadModifier | Qt::Key_Right} << 15 << 0;
}

void TestSwatchGrid::keysMoveTheMark() {
    QFETCH(Keys, keys);
    QFETCH(int, column);
    QFETCH(int, row);

    const QImage unfocused = picture();
    m_grid->setShownColor(kStartColour);
    QVERIFY(tabInto(m_grid));
    pressKeys(m_grid, keys);
    QCOMPARE(markedOnPicture(unfocused), swatchAt(column, row));
    // Moving the mark picks nothing.
    QCOMPARE(m_picks->count(), 0);
}

void TestSwatchGrid::enterAndSpacePickWhatAClickPicks_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("key");

    QTest::newRow("black, the first swatch, by Enter") << 0 << 0 << int(Qt::Key_Return);
    QTest::newRow("black, the first swatch, by Space") << 0 << 0 << int(Qt::Key_Space);
    QTest::newRow("the start colour by the keypad's Enter") << 14 << 0 << int(Qt::Key_Enter);
    QTest::newRow("yellow, which the list lacks") << 2 << 0 << int(Qt::Key_Return);
    QTest::newRow("yellowgreen, at the bottom of a column") << 3 << 6 << int(Qt::Key_Space);
    QTest::newRow("blue") << 18 << 2 << int(Qt::Key_Return);
    QTest::newRow("joined magenta") << 18 << 3 << int(Qt::Key_Space);
    QTest::newRow("joined cyan, on the last column") << 19 << 1 << int(Qt::Key_Return);
    QTest::newRow("white, the first of three") << 19 << 4 << int(Qt::Key_Space);
    QTest::newRow("white, the last swatch") << 19 << 6 << int(Qt::Key_Return);
}

void TestSwatchGrid::enterAndSpacePickWhatAClickPicks() {
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(int, key);

    const QImage unfocused = picture();
    QVERIFY(tabInto(m_grid));
    pressKeys(m_grid, keysTo(column, row) << Qt::Key(key));
    QCOMPARE(m_picks->count(), 1);
    const int byKey = m_picks->takeFirst().first().toInt();
    QCOMPARE(markedOnPicture(unfocused), swatchAt(column, row));

    clickSwatch(m_grid, swatchAt(column, row));
    QCOMPARE(m_picks->count(), 1);
    QCOMPARE(byKey, m_picks->takeFirst().first().toInt());
}

void TestSwatchGrid::markStartsOnTheColourOnShow_data() {
    QTest::addColumn<int>("shown"); // the colour on show, or -1 where none has been told
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");

    QTest::newRow("none told yet: the first swatch") << -1 << 0 << 0;
    QTest::newRow("the start colour, mediumpurple") << kStartColour << 14 << 0;
    QTest::newRow("joined magenta") << 16711935 << 18 << 3;
    QTest::newRow("white: the first of its three swatches") << 16777215 << 19 << 4;
    QTest::newRow("a colour no swatch shows: the first swatch")
        << valueOfCode(QStringLiteral("#F8E909")) << 0 << 0;
}

void TestSwatchGrid::markStartsOnTheColourOnShow() {
    QFETCH(int, shown);
    QFETCH(int, column);
    QFETCH(int, row);

    const QImage unfocused = picture();
    // Where the mark stood before the colour changed does not matter.
    QVERIFY(tabInto(m_grid));
    pressKeys(m_grid, {Qt::Key_Down, Qt::Key_Right});
    tabAway();
    if (shown >= 0)
        m_grid->setShownColor(shown);
    QVERIFY(tabInto(m_grid));
    QCOMPARE(markedOnPicture(unfocused), swatchAt(column, row));
    QCOMPARE(m_picks->count(), 0);
}

void TestSwatchGrid::markComesBackToThePickedSwatch() {
    const QImage unfocused = picture();
    // White, picked on the last of its three swatches, is marked there.
    clickSwatch(m_grid, 140);
    m_grid->setShownColor(16777215);
    QVERIFY(tabInto(m_grid));
    QCOMPARE(markedOnPicture(unfocused), 140);
    // Moved off without a pick, the mark comes back when the focus does.
    pressKeys(m_grid, {Qt::Key_Left, Qt::Key_Up});
    QCOMPARE(markedOnPicture(unfocused), swatchAt(18, 5));
    tabAway();
    QVERIFY(tabInto(m_grid));
    QCOMPARE(markedOnPicture(unfocused), 140);
    // A click while the grid has the focus moves the mark to the swatch clicked.
    clickSwatch(m_grid, 57);
    QCOMPARE(markedOnPicture(unfocused), 57);
    QCOMPARE(m_picks->count(), 2);
}

void TestSwatchGrid::markShowsOnlyWithTheFocus() {
    const QImage unfocused = picture();
    // A click picks without taking the focus, and draws no mark.
    clickSwatch(m_grid, 57);
    QVERIFY(!m_grid->hasFocus());
    QCOMPARE(picture(), unfocused);

    QVERIFY(tabInto(m_grid));
    QCOMPARE(markedOnPicture(unfocused), 57);
    tabAway();
    QVERIFY(!m_grid->hasFocus());
    QCOMPARE(picture(), unfocused);
}

void TestSwatchGrid::markStandsOutOnEverySwatch_data() {
    themes::addLightAndDarkRows();
}

void TestSwatchGrid::markStandsOutOnEverySwatch() {
    QFETCH(QPalette, theme);
    const themes::PaletteKept kept;
    QApplication::setPalette(theme);

    const QImage unfocused = picture();
    const QPoint drawingArea = m_grid->contentsRect().topLeft();
    QVERIFY(tabInto(m_grid));
    for (int number = 1; number <= 140; ++number) {
        // A click moves the mark while the grid has the focus.
        clickSwatch(m_grid, number);
        QVERIFY2(mark_visibility::ringStandsOutRound(
                     picture(), unfocused, swatchMiddle(m_grid, number),
                     cellOf(number).translated(drawingArea), this->drawingArea()),
                 qPrintable(QStringLiteral("swatch %1").arg(number)));
    }
}

namespace {

// What a screen reader says for swatch n: the table's name, then the hex code.
QString spokenName(int number) {
    const std::string_view name =
        number <= 138 ? color::ColorNameTable[std::size_t(number - 1)].name : "white";
    return QString::fromUtf8(name) + QStringLiteral(", ") + codeOf(colourOfArea(number));
}

// The swatches whose items are in a state, by their numbers.
template <typename InState>
QList<int> swatchesWhere(QAccessibleInterface* list, InState inState) {
    QList<int> found;
    for (int index = 0; index < list->childCount(); ++index)
        if (inState(list->child(index)->state()))
            found << index + 1;
    return found;
}

bool isFocused(QAccessible::State state) {
    return state.focused;
}

bool isSelected(QAccessible::State state) {
    return state.selected;
}

} // namespace

void TestSwatchGrid::screenReaderListsEverySwatch() {
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(m_grid);
    QVERIFY(list != nullptr);
    QCOMPARE(list->role(), QAccessible::List);
    QCOMPARE(list->text(QAccessible::Name),
             pickers::texts::translated(pickers::texts::kSwatchGridName));
    QCOMPARE(list->childCount(), 140);
    QCOMPARE(list->child(98)->text(QAccessible::Name), QStringLiteral("mediumpurple, #9370D8"));
    QCOMPARE(list->child(129)->text(QAccessible::Name),
             QStringLiteral("magenta или fuchsia, #FF00FF"));
    QCOMPARE(list->child(139)->text(QAccessible::Name), QStringLiteral("white, #FFFFFF"));

    for (int number = 1; number <= 140; ++number) {
        QAccessibleInterface* item = list->child(number - 1);
        QCOMPARE(item->role(), QAccessible::ListItem);
        QCOMPARE(item->text(QAccessible::Name), spokenName(number));
        QCOMPARE(item->parent(), list);
        QCOMPARE(list->indexOfChild(item), number - 1);
        // The item covers its cell, where its colour shows, and a screen reader pointing there
        // finds it.
        const QRect place = item->rect();
        QCOMPARE(place.translated(-m_grid->mapToGlobal(drawingArea().topLeft())), cellOf(number));
        const QPoint middle = place.center();
        QCOMPARE(valueOfRgb(shownAt(m_grid, m_grid->mapFromGlobal(middle))), colourOfArea(number));
        QCOMPARE(list->childAt(middle.x(), middle.y()), item);
    }
}

void TestSwatchGrid::screenReaderFollowsTheMarkAndThePick() {
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(m_grid);
    m_grid->setShownColor(kStartColour);
    QCOMPARE(swatchesWhere(list, isSelected), QList<int>{99});
    QCOMPARE(swatchesWhere(list, isFocused), QList<int>{});

    QVERIFY(tabInto(m_grid));
    QCOMPARE(swatchesWhere(list, isFocused), QList<int>{99});
    QCOMPARE(list->focusChild(), list->child(98));
    QTest::keyClick(m_grid, Qt::Key_Right);
    QCOMPARE(swatchesWhere(list, isFocused), QList<int>{106});
    QCOMPARE(swatchesWhere(list, isSelected), QList<int>{99});
    QTest::keyClick(m_grid, Qt::Key_Space);
    QCOMPARE(swatchesWhere(list, isSelected), QList<int>{106});

    tabAway();
    QCOMPARE(swatchesWhere(list, isFocused), QList<int>{});
    // A colour on show that no swatch shows leaves none selected.
    m_grid->setShownColor(valueOfCode(QStringLiteral("#F8E909")));
    QCOMPARE(swatchesWhere(list, isSelected), QList<int>{});
}

QTEST_MAIN(TestSwatchGrid)
#include "tst_swatchgrid.moc"
