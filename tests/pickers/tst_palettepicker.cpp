#include "pickers/PaletteImage.h"
#include "pickers/PalettePicker.h"
#include "support/PaletteSamples.h"
#include "support/WidgetDriving.h"

#include <QApplication>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QSignalSpy>

#include <memory>

using namespace driving;
using pickers::PalettePicker;

namespace {

// The drawing area just holds the picture, inside a frame two pixels wide.
constexpr QSize kPicture(pickers::kPaletteWidth, pickers::kPaletteHeight);
constexpr int kFrameWidth = 2;

// A press and its release at a point of a widget, given as the platform gives it: at a
// fractional screen scale a device pixel of the pointer lies at a fractional logical point.
void clickAtPoint(QWidget* widget, QPointF point, Qt::MouseButton button = Qt::LeftButton) {
    const QPointF global = widget->mapToGlobal(point);
    QMouseEvent press(QEvent::MouseButtonPress, point, global, button, button, {});
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, point, global, button, {}, {});
    QApplication::sendEvent(widget, &release);
}

} // namespace

// The palette view on its own, pressed as a user presses it, at whatever scale the screen has.
class TestPalettePicker : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void samplesAreShownAndPicked_data();
    void samplesAreShownAndPicked();
    void everyButtonPicks_data();
    void everyButtonPicks();
    void onlyThePressedPointIsPicked();
    void anyPointPicksThePixelShownThere_data();
    void anyPointPicksThePixelShownThere();
    void pressesOnTheFramePickNothing();
    void pictureAndCursor();

private:
    QPoint inDrawingArea(QPoint point) const {
        return driving::inDrawingArea(m_palette.get(), point);
    }

    std::unique_ptr<PalettePicker> m_palette;
    std::unique_ptr<QSignalSpy> m_picks;
};

void TestPalettePicker::init() {
    m_palette = std::make_unique<PalettePicker>();
    m_palette->resize(kPicture + 2 * QSize(kFrameWidth, kFrameWidth));
    m_palette->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_palette.get()));
    m_picks = std::make_unique<QSignalSpy>(m_palette.get(), &PalettePicker::colorPicked);
}

void TestPalettePicker::cleanup() {
    m_picks.reset();
    m_palette.reset();
}

void TestPalettePicker::samplesAreShownAndPicked_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("code");
    for (const palette_samples::Sample& sample : palette_samples::kSamples)
        QTest::addRow("row %d x %d is %s", sample.y, sample.x, sample.code)
            << sample.x << sample.y << QString::fromLatin1(sample.code);
}

void TestPalettePicker::samplesAreShownAndPicked() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QString, code);

    // The picture's pixel covers a block of device pixels; what the screen shows in the middle
    // of the block is the sample. At a fractional scale the middle lies between logical points,
    // and the pointer reaches it there.
    const QPointF middle = QPointF(inDrawingArea(QPoint(x, y))) + QPointF(0.5, 0.5);
    QCOMPARE(codeOf(valueOfRgb(shownAt(m_palette.get(), middle))), code);
    clickAtPoint(m_palette.get(), middle);
    QCOMPARE(m_picks->count(), 1);
    QCOMPARE(codeOf(m_picks->first().first().toInt()), code);
}

void TestPalettePicker::everyButtonPicks_data() {
    QTest::addColumn<int>("button");
    QTest::newRow("left") << int(Qt::LeftButton);
    QTest::newRow("right") << int(Qt::RightButton);
    QTest::newRow("middle") << int(Qt::MiddleButton);
}

void TestPalettePicker::everyButtonPicks() {
    QFETCH(int, button);
    clickAtPoint(m_palette.get(), QPointF(inDrawingArea(QPoint(80, 45))) + QPointF(0.5, 0.5),
                 Qt::MouseButton(button));
    QCOMPARE(m_picks->count(), 1);
    QCOMPARE(codeOf(m_picks->first().first().toInt()), QStringLiteral("#009047"));
}

void TestPalettePicker::onlyThePressedPointIsPicked() {
    const QPoint pressed = inDrawingArea(QPoint(120, 30));
    const int shown = valueOfRgb(shownAt(m_palette.get(), pressed));
    pressAt(m_palette.get(), pressed);
    for (int x = 120; x >= 20; x -= 10)
        moveTo(m_palette.get(), inDrawingArea(QPoint(x, 65)));
    releaseAt(m_palette.get(), inDrawingArea(QPoint(20, 65)));
    QCOMPARE(m_picks->count(), 1);
    QCOMPARE(m_picks->first().first().toInt(), shown);
}

void TestPalettePicker::anyPointPicksThePixelShownThere_data() {
    QTest::addColumn<QList<QPointF>>("points");

    // At a fractional screen scale a logical pixel covers parts of several device pixels, and
    // the pick must be the one under the pointer, up to the edges of the drawing area, where a
    // device pixel may lie half on the frame.
    QRandomGenerator random(20261222);
    const QRectF area(QPointF(kFrameWidth, kFrameWidth), QSizeF(kPicture));
    QList<QPointF> whole;
    QList<QPointF> between;
    for (int i = 0; i < 300; ++i) {
        const QPointF point(area.left() + random.bounded(area.width()),
                            area.top() + random.bounded(area.height()));
        whole << QPointF(qFloor(point.x()), qFloor(point.y()));
        between << point;
    }
    QList<QPointF> edges;
    for (const qreal in : {0.05, 0.3, 0.45, 0.6, 0.9}) {
        for (int i = 0; i < 20; ++i) {
            const qreal across = area.left() + random.bounded(area.width());
            const qreal down = area.top() + random.bounded(area.height());
            edges << QPointF(area.left() + in, down) << QPointF(area.right() - in, down)
                  << QPointF(across, area.top() + in) << QPointF(across, area.bottom() - in);
        }
    }
    QTest::newRow("whole logical points, as a test tool sends them") << whole;
    QTest::newRow("points between them, as a pointer at a fractional scale gives them") << between;
    QTest::newRow("points along the edges of the drawing area") << edges;
}

void TestPalettePicker::anyPointPicksThePixelShownThere() {
    QFETCH(QList<QPointF>, points);

    for (qsizetype i = 0; i < points.size(); ++i) {
        const QPointF point = points[i];
        const QRgb shown = shownAt(m_palette.get(), point);
        clickAtPoint(m_palette.get(), point, i % 2 ? Qt::LeftButton : Qt::RightButton);
        QCOMPARE(m_picks->count(), i + 1);
        QVERIFY2(m_picks->last().first().toInt() == valueOfRgb(shown),
                 qPrintable(QStringLiteral("at %1, %2: picked %3, shown %4")
                                .arg(point.x())
                                .arg(point.y())
                                .arg(codeOf(m_picks->last().first().toInt()))
                                .arg(codeOf(valueOfRgb(shown)))));
    }
}

void TestPalettePicker::pressesOnTheFramePickNothing() {
    const QSize size = m_palette->size();
    for (const QPoint point : {QPoint(0, 40), QPoint(100, 1), QPoint(size.width() - 2, 50),
                               QPoint(120, size.height() - 1)}) {
        clickAt(m_palette.get(), point);
        QVERIFY2(m_picks->isEmpty(),
                 qPrintable(QStringLiteral("at %1, %2").arg(point.x()).arg(point.y())));
    }
}

void TestPalettePicker::pictureAndCursor() {
    QCOMPARE(m_palette->picture().size(), kPicture);
    QCOMPARE(m_palette->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(m_palette->cursor().hotSpot(), QPoint(15, 15));
}

QTEST_MAIN(TestPalettePicker)
#include "tst_palettepicker.moc"
