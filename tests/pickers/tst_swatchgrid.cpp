#include "color/ColorNameTable.h"
#include "pickers/SwatchGrid.h"
#include "support/WidgetDriving.h"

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

private:
    // Mouse steps at a point of the drawing area.
    void clickInArea(QPoint point, Qt::MouseButton button = Qt::LeftButton) {
        clickAt(m_grid.get(), inDrawingArea(m_grid.get(), point), button);
    }
    void pressInArea(QPoint point) { pressAt(m_grid.get(), inDrawingArea(m_grid.get(), point)); }
    void releaseInArea(QPoint point) {
        releaseAt(m_grid.get(), inDrawingArea(m_grid.get(), point));
    }

    std::unique_ptr<SwatchGrid> m_grid;
    std::unique_ptr<QSignalSpy> m_picks;
};

void TestSwatchGrid::init() {
    m_grid = std::make_unique<SwatchGrid>();
    m_grid->resize(kDrawingArea.size() + 2 * QSize(kFrameWidth, kFrameWidth));
    m_grid->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_grid.get()));
    m_picks = std::make_unique<QSignalSpy>(m_grid.get(), &SwatchGrid::colorPicked);
}

void TestSwatchGrid::cleanup() {
    m_picks.reset();
    m_grid.reset();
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

    clickSwatch(m_grid.get(), area);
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
            shownAt(m_grid.get(), QPointF(inDrawingArea(m_grid.get(), centre)) + QPointF(0.5, 0.5));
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
                (QPointF(inDrawingArea(m_grid.get(), QPoint(x, y))) + QPointF(0.5, 0.5)) * ratio;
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
    clickSwatch(m_grid.get(), 57);
    clickSwatch(m_grid.get(), 57);
    QCOMPARE(m_picks->count(), 2);
    QCOMPARE(m_picks->at(1).first().toInt(), colourOfArea(57));
}

void TestSwatchGrid::viewSettings() {
    QCOMPARE(m_grid->cursor().shape(), Qt::ArrowCursor);
    // The click areas are the view's own, with no widget or tooltip of their own.
    QVERIFY(m_grid->findChildren<QWidget*>().isEmpty());
}

QTEST_MAIN(TestSwatchGrid)
#include "tst_swatchgrid.moc"
