#include "color/ColorNameTable.h"
#include "platform/ClickArea.h"
#include "platform/TextBox.h"
#include "support/FormDriving.h"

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
    void secondClickOnTheSameSwatchChangesNothing();
    void viewSettings();

private:
    const Form1Controls& ui() const { return m_form->controls(); }
    platform::ClickArea* area(int number) const;
    QString textsNow() const;

    std::unique_ptr<Form1> m_form;
};

void TestSwatchGrid::init() {
    m_form = openForm1();
    QVERIFY(m_form);
}

void TestSwatchGrid::cleanup() {
    m_form.reset();
}

platform::ClickArea* TestSwatchGrid::area(int number) const {
    return m_form->findChild<platform::ClickArea*>(QStringLiteral("Label%1").arg(number));
}

QString TestSwatchGrid::textsNow() const {
    return QStringList{ui().Text1->text(), ui().Text2->text(), ui().Text3->text(),
                       ui().Text5->text(), ui().Text6->text(), ui().Text7->text()}
        .join(u'|');
}

void TestSwatchGrid::picks_data() {
    QTest::addColumn<int>("label");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("name");

    QTest::newRow("Label1 black") << 1 << 0 << "black";
    QTest::newRow("Label15 yellow, not in the list") << 15 << 65535 << "yellow";
    QTest::newRow("Label28 yellowgreen, not in the list") << 28 << 3329434 << "yellowgreen";
    QTest::newRow("Label99 the start colour") << 99 << 14184595 << "mediumpurple";
    QTest::newRow("Label129 blue") << 129 << 16711680 << "blue";
    QTest::newRow("Label130 joined magenta") << 130 << 16711935 << "magenta или fuchsia";
    QTest::newRow("Label135 joined cyan") << 135 << 16776960 << "cyan или aqua";
    QTest::newRow("Label138 white") << 138 << 16777215 << "white";
    QTest::newRow("Label139 white") << 139 << 16777215 << "white";
    QTest::newRow("Label140 white") << 140 << 16777215 << "white";
}

void TestSwatchGrid::picks() {
    QFETCH(int, label);
    QFETCH(int, value);
    QFETCH(QString, name);

    QSignalSpy scrolls(ui().Slider1, &platform::TrackBar::scrolled);
    QTest::mouseClick(area(label), Qt::LeftButton);
    const Form1State& state = m_form->state();
    QCOMPARE(state.PickedColor, value);
    QCOMPARE(state.CurrentColor, value);
    QCOMPARE(state.LastColor, value);
    QCOMPARE(ui().Slider1->position(), value & 0xFF);
    QCOMPARE(ui().Slider2->position(), (value >> 8) & 0xFF);
    QCOMPARE(ui().Slider3->position(), value >> 16);
    QCOMPARE(ui().Text1->text(), QString::number(value & 0xFF));
    QCOMPARE(ui().Text2->text(), QString::number((value >> 8) & 0xFF));
    QCOMPARE(ui().Text3->text(), QString::number(value >> 16));
    QCOMPARE(ui().Text5->text(), QString::number(value));
    QCOMPARE(ui().Text6->text(), codeOf(value));
    QCOMPARE(ui().Text7->text(), name);
    QCOMPARE(ui().Picture1->backgroundColor(), value);
    QCOMPARE(scrolls.count(), 0);
}

void TestSwatchGrid::everyAreaPicksTheCellItCovers() {
    QWidget* drawingArea = ui().Picture3->drawingArea();
    for (int number = 1; number <= 140; ++number) {
        platform::ClickArea* clickArea = area(number);
        QVERIFY(clickArea != nullptr);
        QCOMPARE(clickArea->parentWidget(), drawingArea);
        QCOMPARE(clickArea->size(), QSize(13, 13));
        const QPoint centre = clickArea->geometry().center();
        const int column = (number - 1) / 7;
        const int row = (number - 1) % 7;
        QVERIFY2(centre.x() / 12 == column && rowAt(centre.y()) == row,
                 qPrintable(QStringLiteral("Label%1 is not over its cell").arg(number)));

        const QRgb shown = shownAt(drawingArea, QPointF(centre) + QPointF(0.5, 0.5));
        clickAt(drawingArea, centre);
        QCOMPARE(m_form->state().PickedColor, valueOfRgb(shown));
        const int expected =
            number <= 138 ? color::ColorNameTable[std::size_t(number - 1)].value : 16777215;
        QCOMPARE(m_form->state().PickedColor, expected);
    }
}

void TestSwatchGrid::bitmapShowsEachCellInItsColour() {
    const QImage bitmap = ui().Picture3->picture();
    QCOMPARE(bitmap.size(), QSize(240, 82));
    QVERIFY(bitmap.depth() >= 24);
    QWidget* drawingArea = ui().Picture3->drawingArea();
    QCOMPARE(ui().Picture3->mapFromGlobal(drawingArea->mapToGlobal(QPoint(0, 0))), QPoint(2, 2));
    const QImage window = m_form->grab().toImage();
    const qreal ratio = window.devicePixelRatio();
    const QPoint origin = drawingArea->mapTo(m_form.get(), QPoint(0, 0));
    for (int y = 0; y < 82; ++y) {
        for (int x = 0; x < 240; ++x) {
            const int number = 7 * (x / 12) + rowAt(y) + 1;
            const int expected =
                number <= 138 ? color::ColorNameTable[std::size_t(number - 1)].value : 16777215;
            QCOMPARE(valueOfRgb(bitmap.pixel(x, y)), expected);
            const QPointF device = (QPointF(origin + QPoint(x, y)) + QPointF(0.5, 0.5)) * ratio;
            QCOMPARE(valueOfRgb(window.pixel(qFloor(device.x()), qFloor(device.y()))), expected);
        }
    }
}

void TestSwatchGrid::uncoveredPixelsPickNothing() {
    QWidget* drawingArea = ui().Picture3->drawingArea();
    QList<QPoint> uncovered;
    for (int y = 0; y < 82; ++y)
        for (int x = 0; x < 240; ++x)
            if (drawingArea->childAt(x, y) == nullptr)
                uncovered << QPoint(x, y);
    // Eleven of the top pixel row of Label80's cell and ten of the bottom row of Label111's.
    QCOMPARE(uncovered.size(), 21);
    for (const QPoint& pixel : uncovered)
        QVERIFY2(pixel.y() == 24 || pixel.y() == 70,
                 qPrintable(QStringLiteral("%1, %2").arg(pixel.x()).arg(pixel.y())));

    const QString before = textsNow();
    for (const QPoint& pixel : uncovered)
        clickAt(drawingArea, pixel);
    QCOMPARE(m_form->state().PickedColor, 0);
    QCOMPARE(textsNow(), before);
}

void TestSwatchGrid::secondClickOnTheSameSwatchChangesNothing() {
    QTest::mouseClick(area(57), Qt::LeftButton);
    const QString once = textsNow();
    QTest::mouseClick(area(57), Qt::LeftButton);
    QCOMPARE(textsNow(), once);
    QCOMPARE(ui().Text7->text(), QStringLiteral("tan"));
}

void TestSwatchGrid::viewSettings() {
    QCOMPARE(ui().Picture3->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(ui().Picture3->toolTip(), QStringLiteral(" Стандартный набор цветов браузера "));
    for (int number = 1; number <= 140; ++number)
        QVERIFY(area(number)->toolTip().isEmpty());
}

QTEST_MAIN(TestSwatchGrid)
#include "tst_swatchgrid.moc"
