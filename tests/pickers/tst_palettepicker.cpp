#include "pickers/PalettePicker.h"
#include "platform/TextBox.h"
#include "support/MainWindowFixture.h"
#include "support/PaletteSamples.h"
#include "support/WindowDriving.h"

#include <QRadioButton>
#include <QRandomGenerator>
#include <QSignalSpy>

using namespace driving;

// The palette view, pressed as a user presses it, at whatever scale the screen has.
class TestPalettePicker : public MainWindowFixture {
    Q_OBJECT

private slots:
    void init();

    void samplesAreShownAndPicked_data();
    void samplesAreShownAndPicked();
    void vividYellowHasNoName();
    void everyButtonPicks_data();
    void everyButtonPicks();
    void onlyThePressedPointIsPicked();
    void anyPointPicksThePixelShownThere();
    void pressesOnTheBorderPickNothing();
    void cursorAndTooltip();

private:
    QWidget* drawingArea() const { return ui().paletteView->drawingArea(); }
    void press(QPoint point, Qt::MouseButton button = Qt::LeftButton);
    QPoint pointShowing(int x, int y, const QString& code) const;
};

void TestPalettePicker::init() {
    MainWindowFixture::init();
    QTest::mouseClick(ui().paletteViewChoice, Qt::LeftButton);
    QVERIFY(ui().paletteView->isVisible());
}

void TestPalettePicker::press(QPoint point, Qt::MouseButton button) {
    clickAt(drawingArea(), point, button);
}

// The point over bitmap pixel (x, y). At a fractional screen scale the device pixel under a
// whole logical point can show the neighbouring bitmap pixel, so the search goes one point
// either way when (x, y) itself does not show the colour looked for.
QPoint TestPalettePicker::pointShowing(int x, int y, const QString& code) const {
    for (const QPoint offset :
         {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1), QPoint(-1, 0), QPoint(0, -1),
          QPoint(-1, -1), QPoint(1, -1), QPoint(-1, 1)}) {
        const QPoint point = QPoint(x, y) + offset;
        if (drawingArea()->rect().contains(point) &&
            codeOf(valueOfRgb(shownAt(drawingArea(), point))) == code)
            return point;
        if (drawingArea()->devicePixelRatioF() == qFloor(drawingArea()->devicePixelRatioF()))
            break;
    }
    return {-1, -1};
}

void TestPalettePicker::samplesAreShownAndPicked_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("code");
    for (const palette_samples::Sample& sample : palette_samples::kSamples) {
        // The border leaves the last column out of sight.
        constexpr int kVisibleColumns = 239;
        if (sample.x < kVisibleColumns)
            QTest::addRow("row %d x %d is %s", sample.y, sample.x, sample.code)
                << sample.x << sample.y << QString::fromLatin1(sample.code);
    }
}

void TestPalettePicker::samplesAreShownAndPicked() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QString, code);

    // The bitmap pixel covers a block of device pixels; what the screen shows there is the
    // sample.
    const QImage window = mainWindow().grab().toImage();
    const qreal ratio = window.devicePixelRatio();
    const QPointF corner = QPointF(inWindow(drawingArea(), QPoint(x, y))) * ratio;
    const QPointF device = corner + QPointF(ratio, ratio) / 2;
    QCOMPARE(codeOf(valueOfRgb(window.pixel(qFloor(device.x()), qFloor(device.y())))), code);

    // A whole logical point reaches only four device pixels of every five at a scale of 1.25;
    // a sample on a device row or column between them is shown but cannot be pressed from
    // here; anyPointPicksThePixelShownThere presses every kind of reachable point.
    const QPoint point = pointShowing(x, y, code);
    if (point.x() < 0) {
        QVERIFY(ratio != qFloor(ratio));
        QSKIP("at this fractional scale no whole logical point lies over the sample; it is shown "
              "(checked above) but a press cannot be aimed at it");
    }
    QSignalSpy scrolls(ui().redTrackBar, &platform::TrackBar::scrolled);
    press(point);
    QCOMPARE(codeOf(mainWindow().shownColor().value), code);
    compareShownColor(valueOfCode(code));
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(scrolls.count(), 0);
    if (code == QLatin1String("#FFFFFF"))
        QCOMPARE(ui().nameBox->text(), QStringLiteral("white"));
    if (code == QLatin1String("#000000"))
        QCOMPARE(ui().nameBox->text(), QStringLiteral("black"));
}

void TestPalettePicker::vividYellowHasNoName() {
    const QPoint vividYellow = pointShowing(40, 38, QStringLiteral("#F8E909"));
    press(vividYellow);
    QCOMPARE(ui().hexBox->text(), QStringLiteral("#F8E909"));
    QCOMPARE(ui().decimalBox->text(), QString::number(248 + 256 * 233 + 65536 * 9));
    QCOMPARE(ui().redLevelBox->text(), QStringLiteral("248"));
    QCOMPARE(ui().greenLevelBox->text(), QStringLiteral("233"));
    QCOMPARE(ui().blueLevelBox->text(), QStringLiteral("9"));
    QCOMPARE(ui().nameBox->text(), QString());
    // A second press on the same pixel leaves the same state.
    press(vividYellow);
    QCOMPARE(ui().hexBox->text(), QStringLiteral("#F8E909"));
    QCOMPARE(ui().nameBox->text(), QString());
    QCOMPARE(mainWindow().shownColor().value, 248 + 256 * 233 + 65536 * 9);
}

void TestPalettePicker::everyButtonPicks_data() {
    QTest::addColumn<int>("button");
    QTest::newRow("left") << int(Qt::LeftButton);
    QTest::newRow("right") << int(Qt::RightButton);
    QTest::newRow("middle") << int(Qt::MiddleButton);
}

void TestPalettePicker::everyButtonPicks() {
    QFETCH(int, button);
    const QPoint windowAt = mainWindow().pos();
    press(pointShowing(80, 45, QStringLiteral("#009047")), Qt::MouseButton(button));
    QCOMPARE(ui().hexBox->text(), QStringLiteral("#009047"));
    QCOMPARE(mainWindow().pos(), windowAt);
}

void TestPalettePicker::onlyThePressedPointIsPicked() {
    pressAt(drawingArea(), pointShowing(120, 30, QStringLiteral("#01B5EC")));
    QCOMPARE(ui().hexBox->text(), QStringLiteral("#01B5EC"));
    for (int x = 120; x >= 20; x -= 10)
        moveTo(drawingArea(), QPoint(x, 65));
    releaseAt(drawingArea(), QPoint(20, 65));
    QCOMPARE(ui().hexBox->text(), QStringLiteral("#01B5EC"));
    QCOMPARE(codeOf(mainWindow().shownColor().value), QStringLiteral("#01B5EC"));
}

void TestPalettePicker::anyPointPicksThePixelShownThere() {
    // Whole and fractional logical points alike: at a fractional screen scale a logical pixel
    // covers parts of several device pixels, and the pick must be the one under the pointer.
    QSignalSpy picks(ui().paletteView, &pickers::PalettePicker::colorPicked);
    QRandomGenerator random(20261222);
    const QSize size = drawingArea()->size();
    for (int i = 0; i < 300; ++i) {
        const QPoint point(random.bounded(size.width()), random.bounded(size.height()));
        const QRgb shown = shownAt(drawingArea(), point);
        press(point, i % 2 ? Qt::LeftButton : Qt::RightButton);
        QCOMPARE(picks.count(), i + 1);
        QCOMPARE(picks.last().first().toInt(), valueOfRgb(shown));
    }
}

void TestPalettePicker::pressesOnTheBorderPickNothing() {
    QSignalSpy picks(ui().paletteView, &pickers::PalettePicker::colorPicked);
    clickAt(ui().paletteView, QPoint(0, 40));
    clickAt(ui().paletteView, QPoint(100, 1));
    clickAt(ui().paletteView, QPoint(242, 50));
    QCOMPARE(picks.count(), 0);
    QCOMPARE(ui().hexBox->text(), QStringLiteral("#9370D8"));
}

void TestPalettePicker::cursorAndTooltip() {
    QCOMPARE(ui().paletteView->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(ui().paletteView->cursor().hotSpot(), QPoint(15, 15));
    QCOMPARE(ui().paletteView->toolTip(), QStringLiteral(" Палитра цветов "));
    QCOMPARE(ui().paletteView->picture().size(), QSize(240, 82));
}

QTEST_MAIN(TestPalettePicker)
#include "tst_palettepicker.moc"
