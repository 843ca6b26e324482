#include "pickers/PaletteImage.h"
#include "pickers/PalettePicker.h"
#include "pickers/PickerTexts.h"
#include "support/MarkVisibility.h"
#include "support/PaletteSamples.h"
#include "support/Themes.h"
#include "support/WidgetDriving.h"

#include <QAccessible>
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

using Keys = QList<QKeyCombination>;

// The keys from anywhere to a pixel of the picture: to the top-left one, then across and down,
// by tens first.
Keys keysTo(QPoint pixel) {
    Keys keys{Qt::CTRL | Qt::Key_Home};
    keys << Keys(pixel.x() / 10, Qt::SHIFT | Qt::Key_Right) << Keys(pixel.x() % 10, Qt::Key_Right)
         << Keys(pixel.y() / 10, Qt::SHIFT | Qt::Key_Down) << Keys(pixel.y() % 10, Qt::Key_Down);
    return keys;
}

constexpr QPoint kMiddle(kPicture.width() / 2, kPicture.height() / 2);
constexpr QPoint kBottomRight(kPicture.width() - 1, kPicture.height() - 1);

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

    void keysMoveTheCursor_data();
    void keysMoveTheCursor();
    void enterAndSpacePickWhatAClickPicks_data();
    void enterAndSpacePickWhatAClickPicks();
    void keysStayOnThePictureShown();
    void pressMovesTheCursorWhileFocused();
    void cursorShowsOnlyWithTheFocus();
    void cursorStandsOutEverywhere_data();
    void cursorStandsOutEverywhere();
    void screenReaderHearsTheColourUnderTheCursor();

private:
    QPoint inDrawingArea(QPoint point) const { return driving::inDrawingArea(m_palette, point); }
    // The middle of a pixel of the picture, where a press on it picks its colour.
    QPointF middleOf(QPoint pixel) const {
        return QPointF(inDrawingArea(pixel)) + QPointF(0.5, 0.5);
    }
    QImage picture() const { return m_palette->grab().toImage(); }
    QRect drawingArea() const { return m_palette->contentsRect(); }
    // Where the keyboard's cursor marks a pixel, in the palette's coordinates: its reach round
    // the pixel, within the drawing area.
    QRect markAround(QPoint pixel) const;
    // Whether the picture shows the cursor on the pixel: what it changed from the picture
    // without it lies round that pixel, and nowhere else.
    bool marks(QPoint pixel, const QImage& unfocused) const;
    // The colour a click on the middle of a pixel picks.
    int clickedColour(QPoint pixel);

    std::unique_ptr<QWidget> m_window;
    PalettePicker* m_palette = nullptr;
    std::unique_ptr<QSignalSpy> m_picks;
};

void TestPalettePicker::init() {
    m_palette = new PalettePicker;
    m_window = windowBesideAButton(m_palette, kPicture + 2 * QSize(kFrameWidth, kFrameWidth));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QVERIFY(!m_palette->hasFocus());
    m_picks = std::make_unique<QSignalSpy>(m_palette, &PalettePicker::colorPicked);
}

void TestPalettePicker::cleanup() {
    m_picks.reset();
    m_window.reset();
}

QRect TestPalettePicker::markAround(QPoint pixel) const {
    constexpr int reach = PalettePicker::kKeyMarkReach;
    return QRect(inDrawingArea(pixel), QSize(1, 1)).adjusted(-reach, -reach, reach, reach) &
           drawingArea();
}

bool TestPalettePicker::marks(QPoint pixel, const QImage& unfocused) const {
    const QRect changed = mark_visibility::boxOfChanges(picture(), unfocused, m_palette->rect());
    return !changed.isEmpty() && markAround(pixel).contains(changed);
}

int TestPalettePicker::clickedColour(QPoint pixel) {
    clickAtPoint(m_palette, middleOf(pixel));
    return m_picks->isEmpty() ? -1 : m_picks->takeLast().first().toInt();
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
    QCOMPARE(codeOf(valueOfRgb(shownAt(m_palette, middle))), code);
    clickAtPoint(m_palette, middle);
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
    clickAtPoint(m_palette, QPointF(inDrawingArea(QPoint(80, 45))) + QPointF(0.5, 0.5),
                 Qt::MouseButton(button));
    QCOMPARE(m_picks->count(), 1);
    QCOMPARE(codeOf(m_picks->first().first().toInt()), QStringLiteral("#009047"));
}

void TestPalettePicker::onlyThePressedPointIsPicked() {
    const QPoint pressed = inDrawingArea(QPoint(120, 30));
    const int shown = valueOfRgb(shownAt(m_palette, pressed));
    pressAt(m_palette, pressed);
    for (int x = 120; x >= 20; x -= 10)
        moveTo(m_palette, inDrawingArea(QPoint(x, 65)));
    releaseAt(m_palette, inDrawingArea(QPoint(20, 65)));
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
        const QRgb shown = shownAt(m_palette, point);
        clickAtPoint(m_palette, point, i % 2 ? Qt::LeftButton : Qt::RightButton);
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
        clickAt(m_palette, point);
        QVERIFY2(m_picks->isEmpty(),
                 qPrintable(QStringLiteral("at %1, %2").arg(point.x()).arg(point.y())));
    }
}

void TestPalettePicker::pictureAndCursor() {
    QCOMPARE(m_palette->picture().size(), kPicture);
    QCOMPARE(m_palette->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(m_palette->cursor().hotSpot(), QPoint(15, 15));
}

void TestPalettePicker::keysMoveTheCursor_data() {
    QTest::addColumn<Keys>("keys");
    QTest::addColumn<QPoint>("pixel");

    // From the middle of the picture, where the cursor starts.
    QTest::newRow("Right moves one pixel") << Keys{Qt::Key_Right} << kMiddle + QPoint(1, 0);
    QTest::newRow("Left moves one pixel") << Keys{Qt::Key_Left} << kMiddle - QPoint(1, 0);
    QTest::newRow("Up moves one pixel") << Keys{Qt::Key_Up} << kMiddle - QPoint(0, 1);
    QTest::newRow("Down moves one pixel") << Keys{Qt::Key_Down} << kMiddle + QPoint(0, 1);
    QTest::newRow("Shift+Right moves ten")
        << Keys{Qt::SHIFT | Qt::Key_Right} << kMiddle + QPoint(10, 0);
    QTest::newRow("Shift+Up moves ten") << Keys{Qt::SHIFT | Qt::Key_Up} << kMiddle - QPoint(0, 10);
    QTest::newRow("Home goes to the start of the row")
        << Keys{Qt::Key_Home} << QPoint(0, kMiddle.y());
    QTest::newRow("End goes to the end of the row")
        << Keys{Qt::Key_End} << QPoint(kBottomRight.x(), kMiddle.y());
    QTest::newRow("Ctrl+Home goes to the top-left pixel")
        << Keys{Qt::CTRL | Qt::Key_Home} << QPoint(0, 0);
    QTest::newRow("Ctrl+End goes to the bottom-right pixel")
        << Keys{Qt::CTRL | Qt::Key_End} << kBottomRight;
    QTest::newRow("Left at the left edge stays")
        << Keys{Qt::Key_Home, Qt::Key_Left} << QPoint(0, kMiddle.y());
    QTest::newRow("Shift+Left near the left edge stops at it")
        << Keys{Qt::Key_Home, Qt::Key_Right, Qt::Key_Right, Qt::SHIFT | Qt::Key_Left}
        << QPoint(0, kMiddle.y());
    QTest::newRow("Right at the right edge stays")
        << Keys{Qt::Key_End, Qt::Key_Right} << QPoint(kBottomRight.x(), kMiddle.y());
    QTest::newRow("Up at the top stays")
        << Keys{Qt::CTRL | Qt::Key_Home, Qt::Key_Up} << QPoint(0, 0);
    QTest::newRow("Shift+Down near the bottom stops at it")
        << Keys(5, Qt::SHIFT | Qt::Key_Down) << QPoint(kMiddle.x(), kBottomRight.y());
}

void TestPalettePicker::keysMoveTheCursor() {
    QFETCH(Keys, keys);
    QFETCH(QPoint, pixel);

    const QImage unfocused = picture();
    QVERIFY(tabInto(m_palette));
    QVERIFY(marks(kMiddle, unfocused));
    pressKeys(m_palette, keys);
    QVERIFY(marks(pixel, unfocused));
    // Moving the cursor picks nothing; a key that picks takes what a click there takes.
    QCOMPARE(m_picks->count(), 0);
    QTest::keyClick(m_palette, Qt::Key_Return);
    QCOMPARE(m_picks->count(), 1);
    const int byKey = m_picks->takeFirst().first().toInt();
    QCOMPARE(byKey, clickedColour(pixel));
}

void TestPalettePicker::enterAndSpacePickWhatAClickPicks_data() {
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<int>("key");
    const int keys[] = {Qt::Key_Return, Qt::Key_Space, Qt::Key_Enter};
    std::size_t turn = 0;
    for (const palette_samples::Sample& sample : palette_samples::kSamples) {
        const int key = keys[turn++ % std::size(keys)];
        QTest::addRow("row %d x %d is %s, by %s", sample.y, sample.x, sample.code,
                      qPrintable(QKeySequence(key).toString()))
            << QPoint(sample.x, sample.y) << key;
    }
}

void TestPalettePicker::enterAndSpacePickWhatAClickPicks() {
    QFETCH(QPoint, pixel);
    QFETCH(int, key);

    const QImage unfocused = picture();
    QVERIFY(tabInto(m_palette));
    pressKeys(m_palette, keysTo(pixel) << Qt::Key(key));
    QVERIFY(marks(pixel, unfocused));
    QCOMPARE(m_picks->count(), 1);
    const int byKey = m_picks->takeFirst().first().toInt();
    QCOMPARE(codeOf(byKey), codeOf(clickedColour(pixel)));
}

void TestPalettePicker::keysStayOnThePictureShown() {
    // In a view one pixel narrower, as in the program's window, the frame hides the picture's
    // last column: the cursor stops at the last column shown, and picks the picture there, not
    // the frame.
    m_palette->resize(m_palette->size() - QSize(1, 0));
    const QPoint lastShown(kBottomRight.x() - 1, kBottomRight.y());
    const QImage unfocused = picture();
    QVERIFY(tabInto(m_palette));
    pressKeys(m_palette, {Qt::CTRL | Qt::Key_End, Qt::Key_Right, Qt::Key_Up, Qt::Key_End});
    QVERIFY(marks(lastShown - QPoint(0, 1), unfocused));
    QTest::keyClick(m_palette, Qt::Key_Space);
    QCOMPARE(m_picks->count(), 1);
    const int byKey = m_picks->takeFirst().first().toInt();
    QCOMPARE(codeOf(byKey), codeOf(clickedColour(lastShown - QPoint(0, 1))));
    QCOMPARE(byKey, valueOfRgb(m_palette->picture().pixel(lastShown - QPoint(0, 1))));
}

void TestPalettePicker::pressMovesTheCursorWhileFocused() {
    const QImage unfocused = picture();
    QVERIFY(tabInto(m_palette));
    const QPoint pressed(50, 30);
    const int clicked = clickedColour(pressed);
    QVERIFY(marks(pressed, unfocused));
    QTest::keyClick(m_palette, Qt::Key_Return);
    QCOMPARE(m_picks->count(), 1);
    QCOMPARE(m_picks->takeFirst().first().toInt(), clicked);
    // The keys go on from there.
    QTest::keyClick(m_palette, Qt::Key_Right);
    QVERIFY(marks(pressed + QPoint(1, 0), unfocused));
}

void TestPalettePicker::cursorShowsOnlyWithTheFocus() {
    const QImage unfocused = picture();
    // A press, through the window as the pointer's, picks without taking the focus, and draws
    // no cursor.
    clickAt(m_palette, inDrawingArea(QPoint(50, 30)));
    QCOMPARE(m_picks->count(), 1);
    QVERIFY(!m_palette->hasFocus());
    QCOMPARE(picture(), unfocused);

    QVERIFY(tabInto(m_palette));
    QVERIFY(marks(kMiddle, unfocused));
    tabAway();
    QVERIFY(!m_palette->hasFocus());
    QCOMPARE(picture(), unfocused);
}

void TestPalettePicker::cursorStandsOutEverywhere_data() {
    themes::addLightAndDarkRows();
}

void TestPalettePicker::cursorStandsOutEverywhere() {
    QFETCH(QPalette, theme);
    const themes::PaletteKept kept;
    QApplication::setPalette(theme);

    const QImage unfocused = picture();
    QVERIFY(tabInto(m_palette));
    // Every tenth pixel each way, the edges and the corners among them.
    const auto everyTenth = [](int length) {
        QList<int> places;
        for (int place = 0; place < length - 1; place += 10)
            places << place;
        return places << length - 1;
    };
    for (const int y : everyTenth(kPicture.height())) {
        for (const int x : everyTenth(kPicture.width())) {
            const QPoint pixel(x, y);
            // A press moves the cursor while the palette has the focus.
            QVERIFY(clickedColour(pixel) >= 0);
            QVERIFY2(mark_visibility::ringStandsOutRound(picture(), unfocused, inDrawingArea(pixel),
                                                         markAround(pixel), drawingArea()),
                     qPrintable(QStringLiteral("at %1, %2").arg(x).arg(y)));
        }
    }
}

void TestPalettePicker::screenReaderHearsTheColourUnderTheCursor() {
    QAccessibleInterface* chooser = QAccessible::queryAccessibleInterface(m_palette);
    QVERIFY(chooser != nullptr);
    QCOMPARE(chooser->role(), QAccessible::ColorChooser);
    QCOMPARE(chooser->text(QAccessible::Name),
             pickers::texts::translated(pickers::texts::kPaletteName));

    QVERIFY(tabInto(m_palette));
    QTest::keyClick(m_palette, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(chooser->text(QAccessible::Description), QStringLiteral("white, #FFFFFF"));
    QTest::keyClick(m_palette, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(chooser->text(QAccessible::Description), QStringLiteral("black, #000000"));
    // A colour without a name is said by its hex code alone, the one a key would pick.
    pressKeys(m_palette, keysTo(QPoint(40, 38)));
    QCOMPARE(chooser->text(QAccessible::Description), QStringLiteral("#F8E909"));
    pressKeys(m_palette, Keys(4, Qt::SHIFT | Qt::Key_Right));
    QTest::keyClick(m_palette, Qt::Key_Return);
    QCOMPARE(chooser->text(QAccessible::Description), codeOf(m_picks->takeFirst().first().toInt()));

    // A palette never shown yet tells the colour under its cursor already, as it will once shown.
    PalettePicker hidden;
    hidden.resize(m_palette->size());
    QAccessibleInterface* unshown = QAccessible::queryAccessibleInterface(&hidden);
    const QString told = unshown->text(QAccessible::Description);
    hidden.show();
    QVERIFY(QTest::qWaitForWindowExposed(&hidden));
    QCOMPARE(unshown->text(QAccessible::Description), told);
}

QTEST_MAIN(TestPalettePicker)
#include "tst_palettepicker.moc"
