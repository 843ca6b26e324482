#include "RootPattern.h"
#include "XServerTestMain.h"
#include "color/ColorText.h"
#include "platform/ScreenPixel.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QRasterWindow>
#include <QScreen>
#include <QTest>

#include <cmath>
#include <cstdio>
#include <string>

// The screen reader on a real X server of its own, whose root window shows a pattern laid in
// device pixels; run at screen scales 1, 1.25, 1.75 and 2 (QT_SCALE_FACTOR). Each point is chosen
// in device pixels and handed over in logical coordinates, as Qt delivers a pointer there.
class TestScreenPixel : public QObject {
    Q_OBJECT

public:
    explicit TestScreenPixel(std::string display)
        : m_display(std::move(display)) {}

private slots:
    void initTestCase();
    void screenCanBeReadOnX();
    void pixelUnderAPoint_data();
    void pixelUnderAPoint();
    void everyDevicePixelAcrossTheEdges();
    void aPixelAwayIsNamedThroughARounding();
    void pixelUnderThePointerAsQtDeliversIt_data();
    void pixelUnderThePointerAsQtDeliversIt();
    void pointsOffTheScreenGiveNothing_data();
    void pointsOffTheScreenGiveNothing();
    // Last, for it lays a pattern of its own.
    void pixelsAroundAPoint_data();
    void pixelsAroundAPoint();

private:
    QPointF logicalOf(double deviceX, double deviceY) const;
    // False, with the reason in complaint, at the first mismatch; complaint is left as it was when
    // the reading is right.
    bool readsAsThePattern(double deviceX, double deviceY, QString* complaint) const;

    std::string m_display;
    RootPattern m_pattern;
    // Device pixels to one logical pixel; it holds the real scale only once initTestCase() has
    // run.
    qreal m_ratio = 1;
};

namespace {

// The last edges in RootPattern, column 1279 and row 1023, are the last column and row of a screen
// of this size, so the two must change together.
constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 1024;

// Turns a missing colour into text as well, so that a failed comparison names both sides.
QString shown(std::optional<color::ColorValue> value) {
    return value ? QString::fromStdString(color::hexCode(*value, color::LetterCase::Upper))
                 : QStringLiteral("nothing");
}

// A small window that holds the pointer grabbed, so that it is told where the pointer is
// anywhere on the screen, as a press and drag from the colour strip would be.
class PointerWatcher : public QRasterWindow {
public:
    // No tested point lies at -1, -1, so the wait for the pointer cannot succeed before a move
    // event has come.
    QPointF lastGlobalPosition{-1, -1};

protected:
    void paintEvent(QPaintEvent*) override {}
    void mouseMoveEvent(QMouseEvent* event) override {
        lastGlobalPosition = event->globalPosition();
    }
};

} // namespace

// The result is often no whole number: device pixel 103 is at logical 82.4 at scale 1.25 and at
// 51.5 at scale 2.
QPointF TestScreenPixel::logicalOf(double deviceX, double deviceY) const {
    // Qt maps a device position to a logical one by dividing by the scale.
    return QPointF(deviceX / m_ratio, deviceY / m_ratio);
}

bool TestScreenPixel::readsAsThePattern(double deviceX, double deviceY, QString* complaint) const {
    // A device pixel reaches from its own number up to the next, so 99.999 still belongs to 99.
    const int x = static_cast<int>(std::floor(deviceX));
    const int y = static_cast<int>(std::floor(deviceY));
    const color::ColorValue expected = RootPattern::colorAt(x, y);
    // The server is asked first, so that a pattern covered or not laid is told apart from a wrong
    // reading.
    const std::optional<color::ColorValue> onServer = m_pattern.pixelAt(x, y);
    if (onServer != expected) {
        *complaint = QStringLiteral("the X server shows %1 at device pixel %2, %3, not the "
                                    "pattern's %4")
                         .arg(shown(onServer))
                         .arg(x)
                         .arg(y)
                         .arg(shown(expected));
        return false;
    }
    const QPointF logical = logicalOf(deviceX, deviceY);
    const std::optional<color::ColorValue> read = platform::screenPixelColor(logical);
    // The logical position is printed with 17 digits, enough to tell apart any two doubles, since
    // a reading can turn on the last bit.
    if (read != expected) {
        *complaint = QStringLiteral("device %1, %2 (logical %3, %4 at scale %5) read %6, "
                                    "not %7")
                         .arg(deviceX)
                         .arg(deviceY)
                         .arg(logical.x(), 0, 'g', 17)
                         .arg(logical.y(), 0, 'g', 17)
                         .arg(m_ratio)
                         .arg(shown(read), shown(expected));
        return false;
    }
    return true;
}

void TestScreenPixel::initTestCase() {
    // The pattern is on the X server, so the application has to be a client there for its readings
    // to mean anything.
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QScreen* screen = QGuiApplication::primaryScreen();
    QVERIFY(screen != nullptr);
    m_ratio = screen->devicePixelRatio();
    const QByteArray asked = qgetenv("QT_SCALE_FACTOR");
    // A QT_SCALE_FACTOR that did not take effect would leave the run repeating scale 1 unnoticed.
    QCOMPARE(m_ratio, asked.isEmpty() ? 1.0 : asked.toDouble());
    // Qt's logical size of the screen drops the last fraction of a logical pixel.
    QVERIFY(std::abs(screen->geometry().width() * m_ratio - kScreenWidth) < m_ratio);
    // With no colouring named, lay() takes colorAt(), the bands that readsAsThePattern() expects.
    QVERIFY2(m_pattern.lay(m_display), m_pattern.error().c_str());
}

void TestScreenPixel::screenCanBeReadOnX() {
    // This can hold because runOnPrivateXServer() removed the Wayland variables of the desktop the
    // test was started from.
    QVERIFY(platform::screenCanBeRead());
    // An X server in a Wayland session is XWayland, whose root shows only the X clients.
    qputenv("WAYLAND_DISPLAY", "wayland-0");
    // The answer is kept and the variable removed before the check, because a failing QVERIFY
    // leaves the function at once and the later tests would run with the variable set.
    const bool underWayland = platform::screenCanBeRead();
    qunsetenv("WAYLAND_DISPLAY");
    QVERIFY(!underWayland);
}

void TestScreenPixel::pixelUnderAPoint_data() {
    QTest::addColumn<double>("deviceX");
    QTest::addColumn<double>("deviceY");

    QTest::newRow("the screen's first device pixel") << 0.0 << 0.0;
    QTest::newRow("inside the screen's first device pixel") << 0.7 << 0.3;
    QTest::newRow("inside a wide band") << 50.5 << 50.5;
    QTest::newRow("the last device pixel before a column edge") << 99.0 << 50.0;
    // Rounding to the nearest pixel would read column 100, with red 50, in place of column 99,
    // with red 30.
    QTest::newRow("a hair before a column edge") << 99.999 << 50.0;
    QTest::newRow("on a column edge") << 100.0 << 50.0;
    QTest::newRow("in a column one device pixel wide") << 100.6 << 50.0;
    QTest::newRow("on the edge just after a one-pixel column") << 101.0 << 50.0;
    QTest::newRow("a hair before an edge off the logical grid") << 102.999 << 50.0;
    // 103 divided by 1.25, 1.75 or 2 is never whole, so a reader that drops the logical fraction
    // lands before the edge.
    QTest::newRow("on an edge off the logical grid") << 103.0 << 50.0;
    QTest::newRow("on a row edge") << 50.0 << 100.0;
    QTest::newRow("in a row one device pixel wide") << 50.0 << 100.5;
    QTest::newRow("a hair before a row edge") << 50.0 << 202.999;
    QTest::newRow("on a row edge off the logical grid") << 50.0 << 203.0;
    // Here both band numbers are 2, which gives 70, 70, 160; a hair before the corner both are 1,
    // which gives 50, 50, 180.
    QTest::newRow("a corner where four bands meet") << 101.0 << 101.0;
    QTest::newRow("a hair before a corner of four bands") << 100.999 << 100.999;
    // Column 122 starts band 4, with red 110; a reading that slips to 121 shows band 3, with red
    // 90.
    QTest::newRow("an edge that comes back a hair below itself at 1.75") << 122.0 << 50.0;
    QTest::newRow("a row edge that comes back a hair below itself at 1.75") << 50.0 << 115.0;
    QTest::newRow("a one-pixel column far out") << 250.2 << 150.0;
    QTest::newRow("a one-pixel column at an odd device pixel") << 401.5 << 150.0;
    QTest::newRow("the last column, one device pixel wide") << 1279.0 << 40.0;
    QTest::newRow("the last row, one device pixel high") << 40.0 << 1023.0;
    // Rounding up would leave the screen here; rounding down gives 1279, 1023, whose colour is
    // 230, 150, 40.
    QTest::newRow("the screen's last device pixel") << 1279.9 << 1023.9;
}

void TestScreenPixel::pixelUnderAPoint() {
    QFETCH(double, deviceX);
    QFETCH(double, deviceY);

    QString complaint;
    QVERIFY2(readsAsThePattern(deviceX, deviceY, &complaint), qPrintable(complaint));
}

// Every device pixel within two of each edge, at its start, its middle and a hair before its
// end: a slip of one device pixel anywhere reads the neighbouring band.
void TestScreenPixel::everyDevicePixelAcrossTheEdges() {
    constexpr double kWithinAPixel[] = {0.0, 0.5, 0.999};
    QString complaint;
    // The other coordinate stays at 50.5, before the first edge of its direction, so only the
    // bands under test change. For the edge at 1279 the bound stops the loop at the last column.
    for (int edge : RootPattern::kColumnEdges)
        for (int x = edge - 2; x <= edge + 1 && x < kScreenWidth; ++x)
            for (double within : kWithinAPixel)
                QVERIFY2(readsAsThePattern(x + within, 50.5, &complaint), qPrintable(complaint));
    for (int edge : RootPattern::kRowEdges)
        for (int y = edge - 2; y <= edge + 1 && y < kScreenHeight; ++y)
            for (double within : kWithinAPixel)
                QVERIFY2(readsAsThePattern(50.5, y + within, &complaint), qPrintable(complaint));
}

// The point a move by device pixels goes to, the arrow keys' target, names that pixel still when
// it has come back rounded to 1/256 of a logical pixel, as Wayland carries a pointer's position,
// either way: it lies in the pixel's middle, not on an edge. At each scale, every device pixel of
// a run longer than the turn in which a fractional scale lays them over logical pixels.
void TestScreenPixel::aPixelAwayIsNamedThroughARounding() {
    constexpr qreal kRounding = 1.0 / 256;
    const QPoint from(120, 110);
    for (int step = 0; step < 32; ++step) {
        const QPoint target = from + QPoint(step, step);
        const QPointF away =
            platform::devicePixelsAway(logicalOf(from.x(), from.y()), QPoint(step, step));
        for (const QPointF rounding :
             {QPointF(-kRounding, -kRounding), QPointF(kRounding, kRounding),
              QPointF(-kRounding, kRounding)}) {
            const std::optional<platform::DevicePixel> named =
                platform::devicePixelUnder(away + rounding);
            QVERIFY(named.has_value());
            QVERIFY2(named->pixel == target,
                     qPrintable(QStringLiteral("at scale %1 the device pixel (%2, %3), as (%4, %5) "
                                               "rounded by (%6, %7), names (%8, %9)")
                                    .arg(m_ratio)
                                    .arg(target.x())
                                    .arg(target.y())
                                    .arg(away.x(), 0, 'g', 17)
                                    .arg(away.y(), 0, 'g', 17)
                                    .arg(rounding.x())
                                    .arg(rounding.y())
                                    .arg(named->pixel.x())
                                    .arg(named->pixel.y())));
        }
    }
}

// Whole numbers only, for the X server places the pointer on whole device pixels.
void TestScreenPixel::pixelUnderThePointerAsQtDeliversIt_data() {
    QTest::addColumn<int>("deviceX");
    QTest::addColumn<int>("deviceY");

    QTest::newRow("before a column edge") << 99 << 60;
    QTest::newRow("on a column edge") << 100 << 60;
    QTest::newRow("on the edge after a one-pixel column") << 101 << 60;
    QTest::newRow("before an edge off the logical grid") << 102 << 60;
    QTest::newRow("on an edge off the logical grid") << 103 << 60;
    QTest::newRow("on a row edge off the logical grid") << 60 << 203;
    QTest::newRow("on an edge that comes back a hair below itself at 1.75") << 122 << 60;
    QTest::newRow("a corner of four bands") << 101 << 101;
    QTest::newRow("the screen's last device pixel") << 1279 << 1023;
}

// The pointer is moved on the server through the pattern's connection, and the position Qt reports
// for it goes to the reader unchanged. This covers Qt's own conversion, which the tests that
// compute the logical point leave out.
void TestScreenPixel::pixelUnderThePointerAsQtDeliversIt() {
    QFETCH(int, deviceX);
    QFETCH(int, deviceY);

    // Out of the way of every point read.
    PointerWatcher watcher;
    watcher.setFlags(Qt::FramelessWindowHint);
    // In device pixels the window starts at 300 at scale 1 and at 600 at scale 2, clear of the
    // points in the table.
    watcher.setGeometry(300, 300, 8, 8);
    watcher.show();
    // X refuses a pointer grab to a window that is not viewable, so the window has to be up first,
    // and the grab is tried again until it is granted.
    QVERIFY(QTest::qWaitForWindowExposed(&watcher));
    QTRY_VERIFY(watcher.setMouseGrabEnabled(true));

    m_pattern.movePointerTo(deviceX, deviceY);
    const QPointF expected = logicalOf(deviceX, deviceY);
    // movePointerTo() does not wait, so the event is waited for here. The tolerance only absorbs
    // rounding: even at scale 2 a device pixel is half a logical one.
    QTRY_VERIFY2(std::abs(watcher.lastGlobalPosition.x() - expected.x()) < 1e-6 &&
                     std::abs(watcher.lastGlobalPosition.y() - expected.y()) < 1e-6,
                 "the pointer's move did not arrive");
    const std::optional<color::ColorValue> read =
        platform::screenPixelColor(watcher.lastGlobalPosition);
    watcher.setMouseGrabEnabled(false);
    QCOMPARE(shown(read), shown(RootPattern::colorAt(deviceX, deviceY)));
}

void TestScreenPixel::pointsOffTheScreenGiveNothing_data() {
    QTest::addColumn<QPointF>("logical");

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The sizes come from Qt's logical geometry. At 1.75 the width is 731, and 731 itself is still
    // device 1279.25, on the last column; the added half makes it 1280.125, past the edge.
    QTest::newRow("above and left of the screen") << QPointF(-1, -1);
    // Cutting the fraction off toward zero would turn this into column 0 and give a colour;
    // rounding down gives -1.
    QTest::newRow("a hair left of the screen") << QPointF(-0.001, 10);
    QTest::newRow("right of the screen") << QPointF(screen.width() + 0.5, 10);
    QTest::newRow("below the screen") << QPointF(10, screen.height() + 3);
}

void TestScreenPixel::pointsOffTheScreenGiveNothing() {
    QFETCH(QPointF, logical);
    QCOMPARE(shown(platform::screenPixelColor(logical)), QStringLiteral("nothing"));
}

void TestScreenPixel::pixelsAroundAPoint_data() {
    QTest::addColumn<double>("deviceX");
    QTest::addColumn<double>("deviceY");
    QTest::addColumn<int>("reach");

    // A reach of 5 asks for 11 by 11 device pixels, here columns 635 to 645 and rows 495 to 505.
    QTest::newRow("inside a device pixel") << 640.5 << 500.5 << 5;
    QTest::newRow("at an odd device pixel") << 641.0 << 501.0 << 5;
    QTest::newRow("one device pixel alone") << 333.0 << 444.0 << 0;
    QTest::newRow("a long reach") << 700.0 << 600.0 << 40;
    QTest::newRow("the first device pixel: nothing left of it or above") << 0.0 << 0.0 << 5;
    QTest::newRow("near the left edge") << 3.0 << 300.0 << 5;
    QTest::newRow("near the top edge") << 300.0 << 2.0 << 5;
    // Columns 1271 to 1281 are asked for, so the last two of the eleven lie beyond the screen.
    QTest::newRow("near the right edge") << 1276.0 << 300.0 << 5;
    QTest::newRow("near the bottom edge") << 300.0 << 1021.0 << 5;
    QTest::newRow("the last device pixel: nothing right of it or below") << 1279.9 << 1023.9 << 5;
}

// The device pixels around the one under a point, each in its place, and none beyond the
// screen's edges, on a screen where every device pixel has a colour of its own.
void TestScreenPixel::pixelsAroundAPoint() {
    QFETCH(double, deviceX);
    QFETCH(double, deviceY);
    QFETCH(int, reach);

    QVERIFY2(m_pattern.lay(m_display, RootPattern::uniqueAt), m_pattern.error().c_str());
    const QImage pixels = platform::screenPixelsAround(logicalOf(deviceX, deviceY), reach);
    // The size follows from the reach alone: near an edge the image is not cut down, and the cells
    // off the screen stay empty.
    QCOMPARE(pixels.size(), QSize(2 * reach + 1, 2 * reach + 1));
    const QPoint middle(static_cast<int>(std::floor(deviceX)),
                        static_cast<int>(std::floor(deviceY)));
    const QRect screen(0, 0, kScreenWidth, kScreenHeight);
    for (int row = 0; row < pixels.height(); ++row) {
        for (int column = 0; column < pixels.width(); ++column) {
            // The cell at column reach, row reach is the middle one, so cell 0, 0 lies reach
            // device pixels to the left of it and above.
            const QPoint device = middle + QPoint(column - reach, row - reach);
            const QRgb read = pixels.pixel(column, row);
            // Full transparency marks a cell with no screen pixel behind it, which keeps it apart
            // from a black one.
            const QString seen =
                qAlpha(read) == 0
                    ? QStringLiteral("nothing")
                    : shown(color::compose(static_cast<color::ColorLevel>(qRed(read)),
                                           static_cast<color::ColorLevel>(qGreen(read)),
                                           static_cast<color::ColorLevel>(qBlue(read))));
            const QString expected = screen.contains(device)
                                         ? shown(RootPattern::uniqueAt(device.x(), device.y()))
                                         : QStringLiteral("nothing");
            QVERIFY2(seen == expected, qPrintable(QStringLiteral("device pixel %1, %2: %3, not %4")
                                                      .arg(device.x())
                                                      .arg(device.y())
                                                      .arg(seen, expected)));
        }
    }
}

// QTEST_MAIN would make the application at once, but here the server must be running and DISPLAY
// set before that.
int main(int argc, char** argv) {
    return runOnPrivateXServer<QGuiApplication, TestScreenPixel>(argc, argv, kScreenWidth,
                                                                 kScreenHeight, "tst_screenpixel");
}

#include "tst_screenpixel.moc"
