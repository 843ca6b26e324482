#include "RootPattern.h"
#include "XServerTestMain.h"
#include "color/ColorText.h"
#include "pickers/Eyedropper.h"
#include "pickers/Loupe.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

using pickers::Loupe;

// The eyedropper and its loupe on a real X server of the test's own, whose root window gives
// every device pixel a colour of its own; the screen is read, and the pointer moved, as the
// program does it. Run at the screen scales 1, 1.25 and 2 (QT_SCALE_FACTOR). Points are chosen in
// device pixels, and the pointer is put there from outside, as a mouse would.
class TestLoupe : public QObject {
    Q_OBJECT

public:
    explicit TestLoupe(std::string display)
        : m_display(std::move(display)) {}

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void theLoupeShowsTheScreenAroundTheHotSpot_data();
    void theLoupeShowsTheScreenAroundTheHotSpot();
    void theLoupeIsNeverInThePixelsRead_data();
    void theLoupeIsNeverInThePixelsRead();
    void theKeysMoveThePointerByDevicePixels_data();
    void theKeysMoveThePointerByDevicePixels();
    void theShortcutAimsFromTheDevicePixelUnderThePointer_data();
    void theShortcutAimsFromTheDevicePixelUnderThePointer();

private:
    // Clicks the strip, then puts the pointer on a device pixel and waits for the loupe there.
    bool aimAt(QPoint device);
    bool waitForLoupeAt(QPoint device);
    Loupe* loupe() const { return m_eyedropper->loupe(); }
    QString loupeCode() const;
    // The loupe's place on the screen, in device pixels.
    QRect loupeOnScreen() const;
    // What the screen shows, read by the X server, in the loupe's square for a column and row.
    std::optional<color::ColorValue> loupeShows(int column, int row) const;
    std::optional<color::ColorValue> picked() const {
        if (m_picked->isEmpty())
            return std::nullopt;
        return m_picked->first().first().toInt();
    }

    std::string m_display;
    RootPattern m_pattern;
    qreal m_ratio = 1;
    QRect m_screen; // in device pixels
    std::unique_ptr<QWidget> m_window;
    QWidget* m_strip = nullptr;
    std::unique_ptr<pickers::Eyedropper> m_eyedropper;
    std::unique_ptr<QSignalSpy> m_picked;
};

namespace {

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 1024;

QString codeOf(color::ColorValue value) {
    return QString::fromStdString(color::hexCode(value, color::LetterCase::Upper));
}

QString codeAt(QPoint device) {
    return codeOf(RootPattern::uniqueAt(device.x(), device.y()));
}

QString shown(std::optional<color::ColorValue> value) {
    return value ? codeOf(*value) : QStringLiteral("nothing");
}

// The loupe's mid grey, where the screen ends.
constexpr color::ColorValue kOffTheScreen = 128 + 256 * 128 + 65536 * 128;

} // namespace

void TestLoupe::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    m_ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    m_screen = QRect(0, 0, kScreenWidth, kScreenHeight);
    QVERIFY2(m_pattern.lay(m_display, RootPattern::uniqueAt), m_pattern.error().c_str());
}

void TestLoupe::init() {
    // The strip's window stands where none of the points read lies.
    m_window = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
    m_window->setGeometry(QRect(QPoint(500, 520) / m_ratio, QSize(200, 60)));
    m_strip = new QWidget(m_window.get());
    m_strip->setGeometry(0, 20, 200, 40);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_eyedropper = std::make_unique<pickers::Eyedropper>(m_strip);
    m_picked = std::make_unique<QSignalSpy>(m_eyedropper.get(), &pickers::Eyedropper::colorPicked);
}

void TestLoupe::cleanup() {
    m_picked.reset();
    m_eyedropper.reset();
    m_window.reset();
}

QString TestLoupe::loupeCode() const {
    const Loupe* shownLoupe = loupe();
    const auto* code =
        shownLoupe ? shownLoupe->findChild<QLabel*>(QStringLiteral("loupeCode")) : nullptr;
    return code != nullptr ? code->text() : QString();
}

QRect TestLoupe::loupeOnScreen() const {
    const QRect logical = loupe()->geometry();
    const QPoint topLeft(qRound(logical.x() * m_ratio), qRound(logical.y() * m_ratio));
    return QRect(topLeft,
                 QSize(qRound(logical.width() * m_ratio), qRound(logical.height() * m_ratio)));
}

std::optional<color::ColorValue> TestLoupe::loupeShows(int column, int row) const {
    const QPointF middle =
        QPointF(loupe()->geometry().topLeft()) + QRectF(Loupe::cellRect(column, row)).center();
    return m_pattern.pixelAt(qFloor(middle.x() * m_ratio), qFloor(middle.y() * m_ratio));
}

bool TestLoupe::waitForLoupeAt(QPoint device) {
    // Until the loupe has taken the hot spot and the screen shows it painted.
    return QTest::qWaitFor([&] {
        return loupe() != nullptr && loupe()->isVisible() && loupeCode() == codeAt(device) &&
               shown(loupeShows(Loupe::kReach, Loupe::kReach)) == codeAt(device);
    });
}

bool TestLoupe::aimAt(QPoint device) {
    QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {},
                      m_strip->mapTo(m_window.get(), QPoint(10, 10)));
    if (!QTest::qWaitFor([] { return QWidget::mouseGrabber() != nullptr; }))
        return false;
    m_pattern.movePointerTo(device.x(), device.y());
    return waitForLoupeAt(device);
}

void TestLoupe::theLoupeShowsTheScreenAroundTheHotSpot_data() {
    QTest::addColumn<QPoint>("device");

    QTest::newRow("well inside the screen") << QPoint(300, 200);
    QTest::newRow("an odd device pixel") << QPoint(301, 151);
    QTest::newRow("the top left corner") << QPoint(0, 0);
    QTest::newRow("near the right edge") << QPoint(1277, 400);
    QTest::newRow("near the bottom edge") << QPoint(200, 1020);
    QTest::newRow("the bottom right corner") << QPoint(1279, 1023);
    QTest::newRow("near the top right corner") << QPoint(1275, 3);
}

// Every square of the loupe, as the screen shows it, has the colour of its device pixel around
// the hot spot, or the mid grey beyond the screen's edges; the loupe lies wholly on the screen,
// clear of those pixels; and a pick takes the middle one, the framed one.
void TestLoupe::theLoupeShowsTheScreenAroundTheHotSpot() {
    QFETCH(QPoint, device);

    QVERIFY2(
        aimAt(device),
        qPrintable(QStringLiteral("the loupe shows %1, not %2").arg(loupeCode(), codeAt(device))));
    const QRect place = loupeOnScreen();
    QVERIFY(m_screen.contains(place));
    const QRect read(device - QPoint(Loupe::kReach, Loupe::kReach),
                     QSize(Loupe::kPixelsAcross, Loupe::kPixelsAcross));
    QVERIFY(!place.intersects(read));
    for (int row = 0; row < Loupe::kPixelsAcross; ++row) {
        for (int column = 0; column < Loupe::kPixelsAcross; ++column) {
            const QPoint pixel = device + QPoint(column - Loupe::kReach, row - Loupe::kReach);
            const color::ColorValue expected = m_screen.contains(pixel)
                                                   ? RootPattern::uniqueAt(pixel.x(), pixel.y())
                                                   : kOffTheScreen;
            QCOMPARE(shown(loupeShows(column, row)), shown(expected));
        }
    }
    QTest::keyClick(m_strip, Qt::Key_Return);
    QCOMPARE(shown(picked()), codeAt(device));
    QTRY_VERIFY(!loupe()->isVisible());
}

void TestLoupe::theLoupeIsNeverInThePixelsRead_data() {
    QTest::addColumn<bool>("press");
    QTest::newRow("the pointer moved onto the loupe") << false;
    QTest::newRow("a press where the loupe stood") << true;
}

// The pointer jumps to where the loupe stands, and is pressed there or not: the loupe moves away
// before the screen is read, so what is read there is the screen, not the loupe.
void TestLoupe::theLoupeIsNeverInThePixelsRead() {
    QFETCH(bool, press);

    QVERIFY(aimAt(QPoint(300, 300)));
    // The middle of the loupe's own square for the hot spot: the hot spot's colour stands
    // there, and the frame right beside it.
    const QPointF logical = QPointF(loupe()->geometry().topLeft()) +
                            QRectF(Loupe::cellRect(Loupe::kReach, Loupe::kReach)).center();
    const QPoint onTheLoupe(qFloor(logical.x() * m_ratio), qFloor(logical.y() * m_ratio));
    QCOMPARE(shown(m_pattern.pixelAt(onTheLoupe.x(), onTheLoupe.y())), codeAt(QPoint(300, 300)));
    if (press) {
        const QPoint there = logical.toPoint();
        QTest::mousePress(m_window->windowHandle(), Qt::LeftButton, {},
                          m_window->windowHandle()->mapFromGlobal(there));
        QCOMPARE(shown(picked()), codeAt(QPoint(qFloor(there.x() * m_ratio + 1e-6),
                                                qFloor(there.y() * m_ratio + 1e-6))));
        QTest::mouseRelease(m_window->windowHandle(), Qt::LeftButton, {},
                            m_window->windowHandle()->mapFromGlobal(there));
        return;
    }
    m_pattern.movePointerTo(onTheLoupe.x(), onTheLoupe.y());
    QVERIFY2(
        waitForLoupeAt(onTheLoupe),
        qPrintable(
            QStringLiteral("the loupe shows %1, not %2").arg(loupeCode(), codeAt(onTheLoupe))));
    QCOMPARE(shown(loupeShows(Loupe::kReach + 1, Loupe::kReach)),
             codeAt(onTheLoupe + QPoint(1, 0)));
    QTest::keyClick(m_strip, Qt::Key_Space);
    QCOMPARE(shown(picked()), codeAt(onTheLoupe));
}

void TestLoupe::theKeysMoveThePointerByDevicePixels_data() {
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QList<int>>("keys"); // the arrow keys, Shift or'ed in
    QTest::addColumn<QPoint>("moved");

    const int shift = int(Qt::ShiftModifier);
    QTest::newRow("three Right") << QPoint(301, 201)
                                 << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}
                                 << QPoint(3, 0);
    QTest::newRow("Down and Left")
        << QPoint(400, 300) << QList<int>{Qt::Key_Down, Qt::Key_Left} << QPoint(-1, 1);
    QTest::newRow("Shift+Up and Up")
        << QPoint(333, 444) << QList<int>{shift | Qt::Key_Up, Qt::Key_Up} << QPoint(0, -11);
    QTest::newRow("Right at the right edge stays on the screen")
        << QPoint(1278, 600) << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}
        << QPoint(1, 0);
}

// The arrow keys put the pointer itself on the next device pixel, whatever the scale, and Enter
// picks the pixel under it.
void TestLoupe::theKeysMoveThePointerByDevicePixels() {
    QFETCH(QPoint, from);
    QFETCH(QList<int>, keys);
    QFETCH(QPoint, moved);

    QVERIFY(aimAt(from));
    for (int key : keys)
        QTest::keyClick(m_strip, Qt::Key(key & ~int(Qt::KeyboardModifierMask)),
                        Qt::KeyboardModifiers(key & int(Qt::KeyboardModifierMask)));
    const QPoint to = from + moved;
    const std::array<int, 2> expected{to.x(), to.y()};
    QTRY_COMPARE(m_pattern.pointer(), expected);
    QVERIFY(waitForLoupeAt(to));
    QTest::keyClick(m_strip, Qt::Key_Enter);
    QCOMPARE(shown(picked()), codeAt(to));
}

void TestLoupe::theShortcutAimsFromTheDevicePixelUnderThePointer_data() {
    QTest::addColumn<QPoint>("device");
    QTest::newRow("an even device pixel") << QPoint(400, 300);
    QTest::newRow("an odd device pixel") << QPoint(401, 301);
    QTest::newRow("the screen's last device pixel") << QPoint(1279, 1023);
}

// Wherever the pointer rests, to the device pixel, the shortcut aims from there.
void TestLoupe::theShortcutAimsFromTheDevicePixelUnderThePointer() {
    QFETCH(QPoint, device);

    m_pattern.movePointerTo(device.x(), device.y());
    const std::array<int, 2> there{device.x(), device.y()};
    QTRY_COMPARE(m_pattern.pointer(), there);
    m_eyedropper->start();
    QVERIFY2(
        waitForLoupeAt(device),
        qPrintable(QStringLiteral("the loupe shows %1, not %2").arg(loupeCode(), codeAt(device))));
    QTest::keyClick(m_strip, Qt::Key_Space);
    QCOMPARE(shown(picked()), codeAt(device));
}

int main(int argc, char** argv) {
    return runOnPrivateXServer<QApplication, TestLoupe>(argc, argv, kScreenWidth, kScreenHeight,
                                                        "tst_loupe");
}

#include "tst_loupe.moc"
