#include "color/ColorNameTable.h"
#include "pickers/SwatchGrid.h"
#include "platform/TextBox.h"
#include "support/MainWindowFixture.h"
#include "support/WindowDriving.h"

#include <QSignalSpy>

using namespace driving;

namespace {

// The cells of the bitmap, as drawn: 20 columns 12 pixels wide, rows of uneven heights.
constexpr int kRowTops[] = {0, 11, 24, 35, 47, 58, 71, 82};

int rowAt(int y) {
    int row = 0;
    while (kRowTops[row + 1] <= y)
        ++row;
    return row;
}

} // namespace

// The swatch view, clicked as a user clicks it, at whatever scale the screen has.
class TestSwatchGrid : public MainWindowFixture {
    Q_OBJECT

private slots:
    void picks_data();
    void picks();
    void everyAreaPicksTheCellItCovers();
    void bitmapShowsEachCellInItsColour();
    void uncoveredPixelsPickNothing();
    void sharedPixelGoesToTheLaterArea();
    void clickNeedsTheReleaseOnTheAreaPressed();
    void secondClickOnTheSameSwatchChangesNothing();
    void viewSettings();

private:
    QString textsNow() const;
    QWidget* drawingArea() const { return ui().swatchView->drawingArea(); }
};

namespace {

using pickers::SwatchGrid;

// Area n's colour: the table's entries in order, then white twice.
int colourOfArea(int number) {
    return number <= 138 ? color::ColorNameTable[std::size_t(number - 1)].value : 16777215;
}

// The pixels of the drawing area, 240 x 82.
const QRect kDrawingArea(0, 0, 240, 82);

// Of the areas that hold a pixel, the one made last, which lies in front.
int lastAreaHolding(QPoint pixel) {
    int last = 0;
    for (int number = 1; number <= 140; ++number)
        if (SwatchGrid::areaRect(number).contains(pixel))
            last = number;
    return last;
}

} // namespace

QString TestSwatchGrid::textsNow() const {
    return QStringList{ui().redLevelBox->text(),  ui().greenLevelBox->text(),
                       ui().blueLevelBox->text(), ui().decimalBox->text(),
                       ui().hexBox->text(),       ui().nameBox->text()}
        .join(u'|');
}

void TestSwatchGrid::picks_data() {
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
    QTest::newRow("area 138 white") << 138 << 16777215 << "white";
    QTest::newRow("area 139 white") << 139 << 16777215 << "white";
    QTest::newRow("area 140 white") << 140 << 16777215 << "white";
}

void TestSwatchGrid::picks() {
    QFETCH(int, area);
    QFETCH(int, value);
    QFETCH(QString, name);

    QSignalSpy scrolls(ui().redTrackBar, &platform::TrackBar::scrolled);
    clickSwatch(ui().swatchView, area);
    compareShownColor(value);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(ui().nameBox->text(), name);
    QCOMPARE(scrolls.count(), 0);
}

void TestSwatchGrid::everyAreaPicksTheCellItCovers() {
    QSignalSpy picks(ui().swatchView, &SwatchGrid::colorPicked);
    for (int number = 1; number <= 140; ++number) {
        const QRect area = SwatchGrid::areaRect(number);
        QCOMPARE(area.size(), QSize(13, 13));
        const QPoint centre = area.center();
        const int column = (number - 1) / 7;
        const int row = (number - 1) % 7;
        QVERIFY2(centre.x() / 12 == column && rowAt(centre.y()) == row,
                 qPrintable(QStringLiteral("area %1 is not over its cell").arg(number)));

        const QRgb shown = shownAt(drawingArea(), QPointF(centre) + QPointF(0.5, 0.5));
        clickAt(drawingArea(), centre);
        QCOMPARE(picks.count(), number);
        QCOMPARE(picks.last().first().toInt(), valueOfRgb(shown));
        QCOMPARE(picks.last().first().toInt(), colourOfArea(number));
        QCOMPARE(mainWindow().shownColor().value, colourOfArea(number));
    }
}

void TestSwatchGrid::bitmapShowsEachCellInItsColour() {
    QCOMPARE(ui().swatchView->mapFromGlobal(drawingArea()->mapToGlobal(QPoint(0, 0))),
             QPoint(2, 2));
    const QImage window = mainWindow().grab().toImage();
    const qreal ratio = window.devicePixelRatio();
    const QPoint origin = drawingArea()->mapTo(&mainWindow(), QPoint(0, 0));
    for (int y = 0; y < 82; ++y) {
        for (int x = 0; x < 240; ++x) {
            const int expected = colourOfArea(7 * (x / 12) + rowAt(y) + 1);
            const QPointF device = (QPointF(origin + QPoint(x, y)) + QPointF(0.5, 0.5)) * ratio;
            QCOMPARE(valueOfRgb(window.pixel(qFloor(device.x()), qFloor(device.y()))), expected);
        }
    }
}

void TestSwatchGrid::uncoveredPixelsPickNothing() {
    QList<QPoint> uncovered;
    for (int y = 0; y < 82; ++y)
        for (int x = 0; x < 240; ++x)
            if (lastAreaHolding(QPoint(x, y)) == 0)
                uncovered << QPoint(x, y);
    // Eleven of the top pixel row of area 80's cell and ten of the bottom row of area 111's.
    QCOMPARE(uncovered.size(), 21);
    for (const QPoint& pixel : uncovered)
        QVERIFY2(pixel.y() == 24 || pixel.y() == 70,
                 qPrintable(QStringLiteral("%1, %2").arg(pixel.x()).arg(pixel.y())));

    QSignalSpy picks(ui().swatchView, &SwatchGrid::colorPicked);
    const QString before = textsNow();
    for (const QPoint& pixel : uncovered)
        clickAt(drawingArea(), pixel);
    QCOMPARE(picks.count(), 0);
    QCOMPARE(textsNow(), before);
}

void TestSwatchGrid::sharedPixelGoesToTheLaterArea() {
    // Every pair of overlapping areas of different colours, clicked on a pixel they share.
    QSignalSpy picks(ui().swatchView, &SwatchGrid::colorPicked);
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
            clickAt(drawingArea(), pixel);
            QVERIFY2(!picks.isEmpty() && picks.takeLast().first().toInt() == colourOfArea(later),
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
    QSignalSpy picks(ui().swatchView, &SwatchGrid::colorPicked);
    const QRect area = SwatchGrid::areaRect(57);
    // Pressed on one area, released on another: no click.
    pressAt(drawingArea(), area.center());
    releaseAt(drawingArea(), SwatchGrid::areaRect(65).center());
    // The right button clicks nothing either.
    clickAt(drawingArea(), area.center(), Qt::RightButton);
    QCOMPARE(picks.count(), 0);
    // Released elsewhere on the same area, it is a click.
    pressAt(drawingArea(), area.center());
    releaseAt(drawingArea(), area.topLeft() + QPoint(1, 1));
    QCOMPARE(picks.count(), 1);
    QCOMPARE(picks.first().first().toInt(), colourOfArea(57));
}

void TestSwatchGrid::secondClickOnTheSameSwatchChangesNothing() {
    clickSwatch(ui().swatchView, 57);
    const QString once = textsNow();
    clickSwatch(ui().swatchView, 57);
    QCOMPARE(textsNow(), once);
    QCOMPARE(ui().nameBox->text(), QStringLiteral("tan"));
}

void TestSwatchGrid::viewSettings() {
    QCOMPARE(ui().swatchView->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(ui().swatchView->toolTip(), QStringLiteral(" Стандартный набор цветов браузера "));
    // The click areas are the view's own, with no widget or tooltip of their own.
    QVERIFY(drawingArea()->findChildren<QWidget*>().isEmpty());
    QVERIFY(drawingArea()->toolTip().isEmpty());
}

QTEST_MAIN(TestSwatchGrid)
#include "tst_swatchgrid.moc"
