#include "color/ColorText.h"
#include "pickers/Eyedropper.h"
#include "pickers/Loupe.h"
#include "platform/ColorConvert.h"
#include "support/WidgetDriving.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <vector>

using namespace driving;
using pickers::Loupe;

Q_DECLARE_METATYPE(color::LetterCase)

namespace {

// Device pixels, as the stand-in screen counts them: the screen's scale times the logical
// position, as Qt maps a point.
qreal screenRatio() {
    return QGuiApplication::primaryScreen()->devicePixelRatio();
}

QPoint devicePixelOf(QPointF global) {
    return QPoint(qFloor(global.x() * screenRatio() + 1e-6),
                  qFloor(global.y() * screenRatio() + 1e-6));
}

// A screen whose every device pixel tells where it is: red and green from x and y, blue from
// the 256-pixel tile they lie in.
color::ColorValue tellsWhere(QPoint device) {
    return color::compose(color::ColorLevel(device.x() & 0xFF),
                          color::ColorLevel(device.y() & 0xFF),
                          color::ColorLevel(64 + 16 * (device.x() >> 8) + 4 * (device.y() >> 8)));
}

// The hex code of what the screen shows at a device pixel, as the loupe writes it.
QString codeAt(QPoint device, color::LetterCase letterCase = color::LetterCase::Upper) {
    return QString::fromStdString(color::hexCode(tellsWhere(device), letterCase));
}

// The screen that the eyedropper reads in this test: the device pixels around a point, as the
// platform's reader gives them, from a pattern the test chooses; transparent beyond the edges.
struct StandInScreen {
    std::function<color::ColorValue(QPoint)> pattern = tellsWhere;

    QImage pixelsAround(QPointF global, int reach) const {
        const QPoint middle = devicePixelOf(global);
        const QSizeF logical = QGuiApplication::primaryScreen()->geometry().size();
        const QRect screen(0, 0, qCeil(logical.width() * screenRatio()),
                           qCeil(logical.height() * screenRatio()));
        QImage pixels(2 * reach + 1, 2 * reach + 1, QImage::Format_ARGB32);
        pixels.fill(Qt::transparent);
        for (int row = 0; row < pixels.height(); ++row)
            for (int column = 0; column < pixels.width(); ++column) {
                const QPoint device = middle + QPoint(column - reach, row - reach);
                if (screen.contains(device))
                    pixels.setPixel(column, row, platform::toQColor(pattern(device)).rgb());
            }
        return pixels;
    }
};

QRgb rgbOf(color::ColorValue value) {
    return platform::toQColor(value).rgb() & 0xFFFFFF;
}

} // namespace

// The eyedropper's gestures on a strip of its own, with a stand-in screen read as the platform's
// reader reads it and a pointer that only records where it is sent: a drag from the strip picks
// where it is released, a click on the strip and then a press picks there, the keys aim and pick,
// Escape cancels, the loupe shows the pixels around the hot spot while picking, and where the
// screen cannot be read a click asks the portal, which is not there.
class TestEyedropper : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void dragPicksWhereItIsReleased();
    void clickThenPressPicksThere();
    void escapeCancels_data();
    void escapeCancels();
    void aRightClickWhileAiming_data();
    void aRightClickWhileAiming();
    void withoutAScreenToReadTheClickAsksThePortal();
    void releaseOnTheStripAfterADragAims();
    void theLoupeIsMadeAtTheFirstPick();
    void theLoupeShowsThePixelsAroundTheHotSpot_data();
    void theLoupeShowsThePixelsAroundTheHotSpot();
    void theFrameContrastsWithThePixel_data();
    void theFrameContrastsWithThePixel();
    void theLoupeStaysOnTheScreenAndOffThePixels_data();
    void theLoupeStaysOnTheScreenAndOffThePixels();
    void keysAimByDevicePixelsAndPick_data();
    void keysAimByDevicePixelsAndPick();
    void theShortcutAimsFromThePointer();
    void movesOfTheKeysToldBackLateTakeNothingBack();

private:
    QPoint outside() const { return QPoint(250, 30); } // in the window, off the strip
    void pressOnStrip() { pressAt(m_strip, QPoint(10, 10)); }
    // Clicks the strip and waits there for the next press, the pointer at a point of the screen.
    void aimAt(QPoint global);
    Loupe* loupe() const { return m_eyedropper->loupe(); }
    int pickedValue() const { return m_picked->first().first().toInt(); }
    // A move of the pointer onto a device pixel, told as the windowing system tells it: at the
    // pixel's top-left corner.
    void pointerMovedTo(QPoint device);
    QString loupeCode() const;

    std::unique_ptr<QWidget> m_window;
    QWidget* m_strip = nullptr;
    StandInScreen m_screen;
    std::vector<QPointF> m_pointerMoves;
    std::unique_ptr<pickers::Eyedropper> m_eyedropper;
    std::unique_ptr<QSignalSpy> m_picked;
    std::unique_ptr<QSignalSpy> m_ended;
    std::unique_ptr<QSignalSpy> m_hovered;
};

void TestEyedropper::init() {
    m_window = std::make_unique<QWidget>();
    m_window->resize(300, 200);
    m_window->move(100, 100);
    m_strip = new QWidget(m_window.get());
    m_strip->setGeometry(0, 150, 300, 50);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_screen = StandInScreen();
    m_pointerMoves.clear();
    m_eyedropper = std::make_unique<pickers::Eyedropper>(
        m_strip, [this](QPointF global, int reach) { return m_screen.pixelsAround(global, reach); },
        true, [this](QPointF global) { m_pointerMoves.push_back(global); });
    m_picked = std::make_unique<QSignalSpy>(m_eyedropper.get(), &pickers::Eyedropper::colorPicked);
    m_ended = std::make_unique<QSignalSpy>(m_eyedropper.get(), &pickers::Eyedropper::pickEnded);
    m_hovered =
        std::make_unique<QSignalSpy>(m_eyedropper.get(), &pickers::Eyedropper::colorHovered);
}

void TestEyedropper::cleanup() {
    m_picked.reset();
    m_ended.reset();
    m_hovered.reset();
    m_eyedropper.reset();
    m_window.reset();
}

void TestEyedropper::aimAt(QPoint global) {
    clickAt(m_strip, QPoint(10, 10));
    moveTo(m_window.get(), m_window->mapFromGlobal(global));
}

void TestEyedropper::pointerMovedTo(QPoint device) {
    const QPointF global = QPointF(device) / screenRatio();
    QWindow* window = m_window->windowHandle();
    QTest::lastMouseTimestamp += 1;
    qt_handleMouseEvent(window, window->mapFromGlobal(global), global, Qt::NoButton, Qt::NoButton,
                        QEvent::MouseMove, Qt::NoModifier, QTest::lastMouseTimestamp);
}

QString TestEyedropper::loupeCode() const {
    const auto* code = loupe()->findChild<QLabel*>(QStringLiteral("loupeCode"));
    return code != nullptr ? code->text() : QString();
}

void TestEyedropper::dragPicksWhereItIsReleased() {
    pressOnStrip();
    QVERIFY(m_eyedropper->isPicking());
    moveTo(m_window.get(), QPoint(100, 60));
    moveTo(m_window.get(), outside());
    // The colour under the pointer is told as the pointer goes.
    const QPointF there = m_window->mapToGlobal(QPointF(outside()));
    QVERIFY(m_hovered->size() >= 2);
    QCOMPARE(m_hovered->last().first().toInt(), tellsWhere(devicePixelOf(there)));
    releaseAt(m_window.get(), outside());
    QCOMPARE(m_picked->size(), 1);
    QCOMPARE(pickedValue(), tellsWhere(devicePixelOf(there)));
    QCOMPARE(m_ended->size(), 1);
    QVERIFY(!m_eyedropper->isPicking());
    QCOMPARE(QWidget::keyboardGrabber(), nullptr);
}

void TestEyedropper::clickThenPressPicksThere() {
    clickAt(m_strip, QPoint(10, 10));
    // Aiming: the crosshair, and the mouse held by the strip wherever the pointer goes.
    QVERIFY(m_eyedropper->isPicking());
    QCOMPARE(QWidget::mouseGrabber(), m_strip);
    QVERIFY(QGuiApplication::overrideCursor() != nullptr);
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::CrossCursor);
    QCOMPARE(m_picked->size(), 0);

    const QPoint there(40, 20);
    clickAt(m_window.get(), there);
    QCOMPARE(m_picked->size(), 1);
    QCOMPARE(pickedValue(), tellsWhere(devicePixelOf(m_window->mapToGlobal(QPointF(there)))));
    QCOMPARE(m_ended->size(), 1);
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
    QCOMPARE(QWidget::keyboardGrabber(), nullptr);
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    // The release that followed the press picked nothing more and aimed at nothing.
    QVERIFY(!m_eyedropper->isPicking());
}

void TestEyedropper::escapeCancels_data() {
    QTest::addColumn<bool>("aiming");
    QTest::addColumn<int>("arrowPresses"); // before Escape, while aiming
    QTest::newRow("while dragging") << false << 0;
    QTest::newRow("while aiming") << true << 0;
    QTest::newRow("while aiming, after the keys moved the pointer") << true << 3;
}

void TestEyedropper::escapeCancels() {
    QFETCH(bool, aiming);
    QFETCH(int, arrowPresses);

    if (aiming)
        clickAt(m_strip, QPoint(10, 10));
    else
        pressOnStrip();
    moveTo(m_window.get(), outside());
    for (int i = 0; i < arrowPresses; ++i)
        QTest::keyClick(m_strip, Qt::Key_Right);
    QVERIFY(loupe() != nullptr && loupe()->isVisible());
    QTest::keyClick(m_strip, Qt::Key_Escape);
    QCOMPARE(m_ended->size(), 1);
    QVERIFY(!m_eyedropper->isPicking());
    QVERIFY(!loupe()->isVisible());
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    releaseAt(m_window.get(), outside());
    clickAt(m_window.get(), outside());
    QTest::keyClick(m_strip, Qt::Key_Return);
    QCOMPARE(m_picked->size(), 0);
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
    QCOMPARE(QWidget::keyboardGrabber(), nullptr);
}

void TestEyedropper::aRightClickWhileAiming_data() {
    QTest::addColumn<bool>("givesUp"); // as its owner asked
    QTest::newRow("picks, as the colour strip has it") << false;
    QTest::newRow("gives up, where its owner asks for that") << true;
}

void TestEyedropper::aRightClickWhileAiming() {
    QFETCH(bool, givesUp);

    m_eyedropper->setRightClickGivesUp(givesUp);
    clickAt(m_strip, QPoint(10, 10));
    moveTo(m_window.get(), outside());
    clickAt(m_window.get(), outside(), Qt::RightButton);
    QCOMPARE(m_ended->size(), 1);
    QVERIFY(!m_eyedropper->isPicking());
    QCOMPARE(m_picked->size(), givesUp ? 0 : 1);
    if (!givesUp)
        QCOMPARE(pickedValue(),
                 tellsWhere(devicePixelOf(m_window->mapToGlobal(QPointF(outside())))));
    QVERIFY(!loupe()->isVisible());
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
    QCOMPARE(QWidget::keyboardGrabber(), nullptr);
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

void TestEyedropper::withoutAScreenToReadTheClickAsksThePortal() {
    // No session bus is given to this test, so no portal answers: that is told, and nothing is
    // picked.
    if (!qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS").startsWith(QLatin1String("disabled:")))
        QSKIP("runs where no session bus can be reached (DBUS_SESSION_BUS_ADDRESS=disabled:)");
    m_eyedropper = std::make_unique<pickers::Eyedropper>(
        m_strip, [this](QPointF global, int reach) { return m_screen.pixelsAround(global, reach); },
        false, [this](QPointF global) { m_pointerMoves.push_back(global); });
    QSignalSpy unavailable(m_eyedropper.get(), &pickers::Eyedropper::unavailable);
    QSignalSpy picked(m_eyedropper.get(), &pickers::Eyedropper::colorPicked);
    // A drag picks nothing where the screen cannot be read.
    pressOnStrip();
    moveTo(m_window.get(), outside());
    releaseAt(m_window.get(), outside());
    QCOMPARE(unavailable.size(), 0);
    clickAt(m_strip, QPoint(10, 10));
    QTRY_COMPARE(unavailable.size(), 1);
    QCOMPARE(picked.size(), 0);
    QVERIFY(!m_eyedropper->isPicking());
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
    // The shortcut asks the portal as the click does.
    m_eyedropper->start();
    QTRY_COMPARE(unavailable.size(), 2);
    QVERIFY(!m_eyedropper->isPicking());
    // A press held on the strip takes no keys from the other controls.
    pressOnStrip();
    QCOMPARE(QWidget::keyboardGrabber(), nullptr);
    releaseAt(m_window.get(), outside());
    // The desktop's own picker shows its own magnifier: no loupe of ours, and the pointer stays
    // where the user has it.
    QCOMPARE(loupe(), nullptr);
    QVERIFY(m_pointerMoves.empty());
}

void TestEyedropper::releaseOnTheStripAfterADragAims() {
    // Back on the strip, the release is a click of it: the crosshair comes, nothing is picked.
    pressOnStrip();
    moveTo(m_window.get(), outside());
    moveTo(m_strip, QPoint(200, 20));
    releaseAt(m_strip, QPoint(200, 20));
    QCOMPARE(m_picked->size(), 0);
    QCOMPARE(QWidget::mouseGrabber(), m_strip);
    QTest::keyClick(m_strip, Qt::Key_Escape);
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
}

// Nothing of the loupe exists before the first pick; it shows while a pick is under way and
// goes when the pick is over.
void TestEyedropper::theLoupeIsMadeAtTheFirstPick() {
    QCOMPARE(loupe(), nullptr);
    pressOnStrip();
    QVERIFY(loupe() != nullptr);
    QVERIFY(loupe()->isVisible());
    moveTo(m_window.get(), outside());
    releaseAt(m_window.get(), outside());
    QCOMPARE(m_picked->size(), 1);
    QVERIFY(!loupe()->isVisible());

    clickAt(m_strip, QPoint(10, 10));
    QVERIFY(loupe()->isVisible());
    clickAt(m_window.get(), outside());
    QCOMPARE(m_picked->size(), 2);
    QVERIFY(!loupe()->isVisible());
}

void TestEyedropper::theLoupeShowsThePixelsAroundTheHotSpot_data() {
    QTest::addColumn<bool>("dragging");
    QTest::addColumn<color::LetterCase>("letterCase");
    QTest::newRow("while aiming, upper case") << false << color::LetterCase::Upper;
    QTest::newRow("while dragging, lower case") << true << color::LetterCase::Lower;
}

// Each of the 11 × 11 device pixels around the hot spot shows as a square of 9 × 9 of one
// colour, its own, from edge to edge of the square, and nothing of the pixels beyond them shows;
// the middle one is the one a pick takes, and its hex code stands under the picture in the case
// the window shows.
void TestEyedropper::theLoupeShowsThePixelsAroundTheHotSpot() {
    QFETCH(bool, dragging);
    QFETCH(color::LetterCase, letterCase);

    // Every pixel's hex code has letters, so that the case it is written in shows; each still
    // differs from the others within a dozen pixels.
    m_screen.pattern = [](QPoint device) {
        return tellsWhere(device) | color::compose(0xA0, 0xA0, 0xA0);
    };
    m_eyedropper->setLetterCase(letterCase);
    if (dragging)
        pressOnStrip();
    else
        clickAt(m_strip, QPoint(10, 10));
    const QPoint hotSpot = m_window->mapToGlobal(outside());
    moveTo(m_window.get(), outside());
    const QPoint middle = devicePixelOf(hotSpot);

    Loupe* shown = loupe();
    QVERIFY(shown != nullptr && shown->isVisible());
    // A square's corners lie half a logical pixel in from its edges: a smoothed picture blends
    // the neighbours in there.
    for (int row = 0; row < Loupe::kPixelsAcross; ++row) {
        for (int column = 0; column < Loupe::kPixelsAcross; ++column) {
            const QRgb expected = rgbOf(
                m_screen.pattern(middle + QPoint(column - Loupe::kReach, row - Loupe::kReach)));
            const QRectF cell = QRectF(Loupe::cellRect(column, row)).adjusted(1.5, 1.5, -1.5, -1.5);
            for (const QPointF point : {cell.center(), cell.topLeft(), cell.bottomRight()}) {
                const QRgb seen = shownAt(shown, point);
                QVERIFY2(seen == expected,
                         qPrintable(QStringLiteral("column %1, row %2 at %3, %4 shows %5, not %6")
                                        .arg(column)
                                        .arg(row)
                                        .arg(point.x())
                                        .arg(point.y())
                                        .arg(seen, 6, 16, QLatin1Char('0'))
                                        .arg(expected, 6, 16, QLatin1Char('0'))));
            }
        }
    }

    // Where each colour shows in the picture above the hex code, in device pixels of the grab.
    const auto* code = shown->findChild<QLabel*>(QStringLiteral("loupeCode"));
    QVERIFY(code != nullptr);
    const QImage picture = shown->grab().toImage();
    const qreal ratio = picture.devicePixelRatio();
    std::map<QRgb, QRect> squares;
    for (int y = 0; y < qFloor(code->geometry().top() * ratio); ++y)
        for (int x = 0; x < picture.width(); ++x)
            squares[picture.pixel(x, y) & 0xFFFFFF] |= QRect(x, y, 1, 1);
    // The user is shown 5 pixels on every side of the hot spot's, each 9 logical pixels a side,
    // and not one pixel more: none of the ring 6 pixels away.
    constexpr int kShownReach = 5;
    constexpr qreal kSquareSide = 9;
    for (int dy = -kShownReach - 1; dy <= kShownReach + 1; ++dy) {
        for (int dx = -kShownReach - 1; dx <= kShownReach + 1; ++dx) {
            const auto square = squares.find(rgbOf(m_screen.pattern(middle + QPoint(dx, dy))));
            const int away = std::max(std::abs(dx), std::abs(dy));
            const QString where =
                QStringLiteral("the pixel %1, %2 from the hot spot").arg(dx).arg(dy);
            if (away > kShownReach) {
                QVERIFY2(square == squares.end(), qPrintable(where + QStringLiteral(" shows")));
                continue;
            }
            QVERIFY2(square != squares.end(), qPrintable(where + QStringLiteral(" is missing")));
            // The frame around the hot spot's square takes a strip of its neighbours'.
            if (away == 1)
                continue;
            const QSizeF side = QSizeF(square->second.size()) / ratio;
            QVERIFY2(std::abs(side.width() - kSquareSide) * ratio < 1 &&
                         std::abs(side.height() - kSquareSide) * ratio < 1,
                     qPrintable(where + QStringLiteral(" shows in %1 × %2 logical pixels")
                                            .arg(side.width())
                                            .arg(side.height())));
        }
    }

    const QString upper =
        QString::fromStdString(color::hexCode(m_screen.pattern(middle), color::LetterCase::Upper));
    QVERIFY(upper != upper.toLower());
    QCOMPARE(loupeCode(), letterCase == color::LetterCase::Upper ? upper : upper.toLower());

    // The framed pixel is the one a pick takes.
    if (dragging)
        releaseAt(m_window.get(), outside());
    else
        clickAt(m_window.get(), outside());
    QCOMPARE(m_picked->size(), 1);
    QCOMPARE(pickedValue(), m_screen.pattern(middle));
}

void TestEyedropper::theFrameContrastsWithThePixel_data() {
    QTest::addColumn<int>("pixel");
    QTest::addColumn<QRgb>("frame");
    QTest::newRow("white framed in black") << color::kWhite << qRgb(0, 0, 0);
    QTest::newRow("yellow framed in black") << color::compose(255, 255, 0) << qRgb(0, 0, 0);
    QTest::newRow("black framed in white") << color::kBlack << qRgb(255, 255, 255);
    QTest::newRow("navy framed in white") << color::compose(0, 0, 128) << qRgb(255, 255, 255);
}

// The frame runs around the middle square, on every side of it, in black or white, whichever
// stands out against the pixel; the square itself keeps the pixel's colour to its edges.
void TestEyedropper::theFrameContrastsWithThePixel() {
    QFETCH(int, pixel);
    QFETCH(QRgb, frame);

    m_screen.pattern = [pixel](QPoint) {
        return color::ColorValue(pixel);
    };
    aimAt(m_window->mapToGlobal(outside()));
    Loupe* shown = loupe();
    QVERIFY(shown != nullptr);
    const QRectF cell(Loupe::cellRect(Loupe::kReach, Loupe::kReach));
    const QPointF centre = cell.center();
    const std::vector<QPointF> onTheFrame = {{centre.x(), cell.top() - 0.5},
                                             {centre.x(), cell.bottom() + 0.5},
                                             {cell.left() - 0.5, centre.y()},
                                             {cell.right() + 0.5, centre.y()}};
    for (const QPointF point : onTheFrame)
        QCOMPARE(shownAt(shown, point), frame & 0xFFFFFF);
    for (const QPointF point :
         {cell.topLeft() + QPointF(0.5, 0.5), centre, cell.bottomRight() - QPointF(0.5, 0.5)})
        QCOMPARE(shownAt(shown, point), rgbOf(pixel));
}

void TestEyedropper::theLoupeStaysOnTheScreenAndOffThePixels_data() {
    QTest::addColumn<QPoint>("fromCorner"); // the hot spot, from a corner of the screen
    QTest::addColumn<bool>("fromRight");    // the corner is on the right
    QTest::addColumn<bool>("fromBottom");   // the corner is at the bottom
    QTest::addColumn<bool>("onTheLeft");    // the loupe stands left of the hot spot
    QTest::addColumn<bool>("above");        // the loupe stands above it

    QTest::newRow("in the middle: below and right")
        << QPoint(300, 250) << false << false << false << false;
    QTest::newRow("at the top left corner: below and right")
        << QPoint(0, 0) << false << false << false << false;
    QTest::newRow("near the right edge: flipped to the left")
        << QPoint(40, 250) << true << false << true << false;
    QTest::newRow("at the right edge: flipped to the left")
        << QPoint(1, 250) << true << false << true << false;
    QTest::newRow("near the bottom edge: flipped above")
        << QPoint(300, 40) << false << true << false << true;
    QTest::newRow("near the bottom right corner: flipped both ways")
        << QPoint(30, 30) << true << true << true << true;
    QTest::newRow("near the bottom left corner: flipped above only")
        << QPoint(2, 30) << false << true << false << true;
    QTest::newRow("near the top right corner: flipped to the left only")
        << QPoint(30, 2) << true << false << true << false;
}

// Wherever the pointer is, the loupe lies wholly on the screen and clear of the device pixels it
// shows, kOffset pixels away from the hot spot on both axes.
void TestEyedropper::theLoupeStaysOnTheScreenAndOffThePixels() {
    QFETCH(QPoint, fromCorner);
    QFETCH(bool, fromRight);
    QFETCH(bool, fromBottom);
    QFETCH(bool, onTheLeft);
    QFETCH(bool, above);

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QPoint hotSpot(fromRight ? screen.right() - fromCorner.x() : fromCorner.x(),
                         fromBottom ? screen.bottom() - fromCorner.y() : fromCorner.y());
    aimAt(hotSpot);
    Loupe* shown = loupe();
    QVERIFY(shown != nullptr && shown->isVisible());
    const QRect place = shown->frameGeometry();
    QVERIFY2(screen.contains(place), qPrintable(QStringLiteral("the loupe at %1, %2, %3 x %4")
                                                    .arg(place.x())
                                                    .arg(place.y())
                                                    .arg(place.width())
                                                    .arg(place.height())));
    QCOMPARE(place.right() < hotSpot.x(), onTheLeft);
    QCOMPARE(place.bottom() < hotSpot.y(), above);
    const int gapX = onTheLeft ? hotSpot.x() - place.right() - 1 : place.left() - hotSpot.x();
    const int gapY = above ? hotSpot.y() - place.bottom() - 1 : place.top() - hotSpot.y();
    QCOMPARE(gapX, Loupe::kOffset);
    QCOMPARE(gapY, Loupe::kOffset);
    // The logical pixels that the device pixels shown lie in.
    const int reach = qCeil(Loupe::kReach / screenRatio()) + 1;
    const QRect shownPixels(hotSpot - QPoint(reach, reach), hotSpot + QPoint(reach, reach));
    QVERIFY(!place.intersects(shownPixels));
}

void TestEyedropper::keysAimByDevicePixelsAndPick_data() {
    QTest::addColumn<QList<int>>("keys"); // key codes, Shift or'ed in
    QTest::addColumn<QPoint>("moved");    // in device pixels
    QTest::addColumn<QPoint>("from");     // the hot spot, in logical pixels of the screen

    const int shift = int(Qt::ShiftModifier);
    QTest::newRow("three Right and Enter")
        << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Return} << QPoint(3, 0)
        << QPoint(200, 150);
    QTest::newRow("Left and Up, then Enter on the keypad")
        << QList<int>{Qt::Key_Left, Qt::Key_Up, Qt::Key_Enter} << QPoint(-1, -1)
        << QPoint(200, 150);
    QTest::newRow("Shift+Down by ten, then Space")
        << QList<int>{shift | Qt::Key_Down, Qt::Key_Space} << QPoint(0, 10) << QPoint(200, 150);
    QTest::newRow("Shift+Left twice and Right")
        << QList<int>{shift | Qt::Key_Left, shift | Qt::Key_Left, Qt::Key_Right, Qt::Key_Return}
        << QPoint(-19, 0) << QPoint(200, 150);
    QTest::newRow("Left at the screen's left edge stays on it")
        << QList<int>{Qt::Key_Left, Qt::Key_Left, Qt::Key_Up, Qt::Key_Return} << QPoint(0, -1)
        << QPoint(0, 150);
    QTest::newRow("Shift+Up near the top edge stops at it")
        << QList<int>{shift | Qt::Key_Up, Qt::Key_Return} << QPoint(0, -2) << QPoint(200, 0);
}

// The arrow keys move the hot spot, and the pointer with it, by device pixels, and the loupe
// follows; Enter or Space picks the pixel then under it.
void TestEyedropper::keysAimByDevicePixelsAndPick() {
    QFETCH(QList<int>, keys);
    QFETCH(QPoint, moved);
    QFETCH(QPoint, from);

    // Near the top edge, in device pixels, the row starts two down from it.
    const bool nearTheTop = from.y() == 0;
    aimAt(from);
    if (nearTheTop) {
        QTest::keyClick(m_strip, Qt::Key_Down);
        QTest::keyClick(m_strip, Qt::Key_Down);
    }
    const QPoint start = devicePixelOf(from) + (nearTheTop ? QPoint(0, 2) : QPoint());
    m_pointerMoves.clear();
    Loupe* shown = loupe();
    QPoint expected = start;
    for (int key : keys) {
        const auto modifiers = Qt::KeyboardModifiers(key & int(Qt::KeyboardModifierMask));
        const auto pressed = Qt::Key(key & ~int(Qt::KeyboardModifierMask));
        const bool picks =
            pressed == Qt::Key_Return || pressed == Qt::Key_Enter || pressed == Qt::Key_Space;
        QTest::keyClick(m_strip, pressed, modifiers);
        if (picks)
            break;
        const int step = modifiers.testFlag(Qt::ShiftModifier) ? 10 : 1;
        const QPoint direction(pressed == Qt::Key_Right  ? 1
                               : pressed == Qt::Key_Left ? -1
                                                         : 0,
                               pressed == Qt::Key_Down ? 1
                               : pressed == Qt::Key_Up ? -1
                                                       : 0);
        expected += direction * step;
        expected.setX(std::max(0, expected.x()));
        expected.setY(std::max(0, expected.y()));
        // The pointer goes onto the device pixel, and the loupe follows.
        QVERIFY(!m_pointerMoves.empty());
        QCOMPARE(devicePixelOf(m_pointerMoves.back()), expected);
        QCOMPARE(loupeCode(), codeAt(expected));
    }
    QCOMPARE(expected, start + moved);
    QCOMPARE(m_picked->size(), 1);
    QCOMPARE(pickedValue(), tellsWhere(start + moved));
    QVERIFY(!m_eyedropper->isPicking());
    QVERIFY(!shown->isVisible());
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
    QCOMPARE(QWidget::keyboardGrabber(), nullptr);
}

// The window's shortcut starts a pick as a click on the strip does: aiming from wherever the
// pointer is. Pressed again while aiming, it changes nothing.
void TestEyedropper::theShortcutAimsFromThePointer() {
    const QPoint pointer(420, 330);
    QCursor::setPos(pointer);
    QTRY_COMPARE(QCursor::pos(), pointer);
    m_eyedropper->start();
    QVERIFY(m_eyedropper->isPicking());
    QCOMPARE(QWidget::mouseGrabber(), m_strip);
    QCOMPARE(QWidget::keyboardGrabber(), m_strip);
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::CrossCursor);
    QVERIFY(loupe() != nullptr && loupe()->isVisible());
    QCOMPARE(loupeCode(), codeAt(devicePixelOf(pointer)));

    m_eyedropper->start();
    QVERIFY(m_eyedropper->isPicking());
    QCOMPARE(m_ended->size(), 0);
    QTest::keyClick(m_strip, Qt::Key_Right);
    QTest::keyClick(m_strip, Qt::Key_Space);
    QCOMPARE(m_picked->size(), 1);
    QCOMPARE(pickedValue(), tellsWhere(devicePixelOf(pointer) + QPoint(1, 0)));
}

// Keys pressed faster than the windowing system tells back the moves they made: each move told
// back late is passed over, and the hot spot stays where the last key put it, until the user
// moves the pointer.
void TestEyedropper::movesOfTheKeysToldBackLateTakeNothingBack() {
    const QPoint from(200, 150);
    aimAt(from);
    const QPoint start = devicePixelOf(from);
    QTest::keyClick(m_strip, Qt::Key_Right);
    QTest::keyClick(m_strip, Qt::Key_Right);
    QCOMPARE(m_pointerMoves.size(), std::size_t(2));
    pointerMovedTo(devicePixelOf(m_pointerMoves[0]));
    QCOMPARE(loupeCode(), codeAt(start + QPoint(2, 0)));
    QTest::keyClick(m_strip, Qt::Key_Right);
    pointerMovedTo(devicePixelOf(m_pointerMoves[1]));
    pointerMovedTo(devicePixelOf(m_pointerMoves[2]));
    QCOMPARE(loupeCode(), codeAt(start + QPoint(3, 0)));

    const QPoint moved = m_window->mapToGlobal(outside());
    moveTo(m_window.get(), outside());
    QCOMPARE(loupeCode(), codeAt(devicePixelOf(moved)));
    QTest::keyClick(m_strip, Qt::Key_Return);
    QCOMPARE(m_picked->size(), 1);
    QCOMPARE(pickedValue(), tellsWhere(devicePixelOf(moved)));
}

QTEST_MAIN(TestEyedropper)
#include "tst_eyedropper.moc"
