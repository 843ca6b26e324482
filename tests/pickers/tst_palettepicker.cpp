#include "platform/TextBox.h"
#include "support/FormDriving.h"
#include "support/PaletteSamples.h"

#include <QRadioButton>
#include <QRandomGenerator>
#include <QSignalSpy>

using namespace driving;

// The palette view, pressed as a user presses it, at whatever scale the screen has.
class TestPalettePicker : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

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
    const Form1Controls& ui() const { return m_form->controls(); }
    QWidget* drawingArea() const { return ui().Picture2->drawingArea(); }
    void press(QPoint point, Qt::MouseButton button = Qt::LeftButton);
    QPoint pointShowing(int x, int y, const QString& code) const;

    std::unique_ptr<Form1> m_form;
};

void TestPalettePicker::init() {
    m_form = openForm1();
    QVERIFY(m_form);
    QTest::mouseClick(ui().Option6, Qt::LeftButton);
    QVERIFY(ui().Picture2->isVisible());
}

void TestPalettePicker::cleanup() {
    m_form.reset();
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
    const QImage window = m_form->grab().toImage();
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
        return;
    }
    QSignalSpy scrolls(ui().Slider1, &platform::TrackBar::scrolled);
    press(point);
    QCOMPARE(codeOf(m_form->state().PickedColor), code);
    QCOMPARE(m_form->state().CurrentColor, m_form->state().PickedColor);
    QCOMPARE(ui().Text6->text(), code);
    QCOMPARE(ui().Text5->text(), QString::number(valueOfCode(code)));
    QCOMPARE(ui().Slider1->position(), valueOfCode(code) & 0xFF);
    QCOMPARE(ui().Slider2->position(), (valueOfCode(code) >> 8) & 0xFF);
    QCOMPARE(ui().Slider3->position(), valueOfCode(code) >> 16);
    QCOMPARE(ui().Text1->text(), QString::number(valueOfCode(code) & 0xFF));
    QCOMPARE(scrolls.count(), 0);
    if (code == QLatin1String("#FFFFFF"))
        QCOMPARE(ui().Text7->text(), QStringLiteral("white"));
    if (code == QLatin1String("#000000"))
        QCOMPARE(ui().Text7->text(), QStringLiteral("black"));
}

void TestPalettePicker::vividYellowHasNoName() {
    const QPoint vividYellow = pointShowing(40, 38, QStringLiteral("#F8E909"));
    press(vividYellow);
    QCOMPARE(ui().Text6->text(), QStringLiteral("#F8E909"));
    QCOMPARE(ui().Text5->text(), QString::number(248 + 256 * 233 + 65536 * 9));
    QCOMPARE(ui().Text1->text(), QStringLiteral("248"));
    QCOMPARE(ui().Text2->text(), QStringLiteral("233"));
    QCOMPARE(ui().Text3->text(), QStringLiteral("9"));
    QCOMPARE(ui().Text7->text(), QString());
    // A second press on the same pixel leaves the same state.
    press(vividYellow);
    QCOMPARE(ui().Text6->text(), QStringLiteral("#F8E909"));
    QCOMPARE(ui().Text7->text(), QString());
    QCOMPARE(m_form->state().LastColor, 248 + 256 * 233 + 65536 * 9);
}

void TestPalettePicker::everyButtonPicks_data() {
    QTest::addColumn<int>("button");
    QTest::newRow("left") << int(Qt::LeftButton);
    QTest::newRow("right") << int(Qt::RightButton);
    QTest::newRow("middle") << int(Qt::MiddleButton);
}

void TestPalettePicker::everyButtonPicks() {
    QFETCH(int, button);
    const QPoint windowAt = m_form->pos();
    press(pointShowing(80, 45, QStringLiteral("#009047")), Qt::MouseButton(button));
    QCOMPARE(ui().Text6->text(), QStringLiteral("#009047"));
    QCOMPARE(m_form->pos(), windowAt);
}

void TestPalettePicker::onlyThePressedPointIsPicked() {
    pressAt(drawingArea(), pointShowing(120, 30, QStringLiteral("#01B5EC")));
    QCOMPARE(ui().Text6->text(), QStringLiteral("#01B5EC"));
    for (int x = 120; x >= 20; x -= 10)
        moveTo(drawingArea(), QPoint(x, 65));
    releaseAt(drawingArea(), QPoint(20, 65));
    QCOMPARE(ui().Text6->text(), QStringLiteral("#01B5EC"));
    QCOMPARE(codeOf(m_form->state().PickedColor), QStringLiteral("#01B5EC"));
}

void TestPalettePicker::anyPointPicksThePixelShownThere() {
    // Whole and fractional logical points alike: at a fractional screen scale a logical pixel
    // covers parts of several device pixels, and the pick must be the one under the pointer.
    QRandomGenerator random(20261222);
    const QSize size = drawingArea()->size();
    for (int i = 0; i < 300; ++i) {
        const QPoint point(random.bounded(size.width()), random.bounded(size.height()));
        const QRgb shown = shownAt(drawingArea(), point);
        press(point, i % 2 ? Qt::LeftButton : Qt::RightButton);
        QCOMPARE(m_form->state().PickedColor, valueOfRgb(shown));
    }
}

void TestPalettePicker::pressesOnTheBorderPickNothing() {
    clickAt(ui().Picture2, QPoint(0, 40));
    clickAt(ui().Picture2, QPoint(100, 1));
    clickAt(ui().Picture2, QPoint(242, 50));
    QCOMPARE(m_form->state().PickedColor, 0);
    QCOMPARE(ui().Text6->text(), QStringLiteral("#9370D8"));
}

void TestPalettePicker::cursorAndTooltip() {
    QCOMPARE(ui().Picture2->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(ui().Picture2->cursor().hotSpot(), QPoint(15, 15));
    QCOMPARE(ui().Picture2->toolTip(), QStringLiteral(" Палитра цветов "));
    QCOMPARE(ui().Picture2->picture().size(), QSize(240, 82));
}

QTEST_MAIN(TestPalettePicker)
#include "tst_palettepicker.moc"
