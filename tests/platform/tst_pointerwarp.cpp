#include "platform/PointerWarp.h"
#include "platform/PointerWarpNative.h"
#include "platform/ScreenPixel.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

// Moving the pointer where the windowing system does not let a program place it by device pixels
// (Windows, macOS, and Qt's offscreen platform, where CTest runs this test at the scales 1, 1.25,
// 1.75 and 2): it goes through Qt, to the logical pixel that holds the device pixel's middle,
// as the eyedropper's arrow keys ask for it.
class TestPointerWarp : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void pointerLandsOnTheLogicalPixelOfTheTarget_data();
    void pointerLandsOnTheLogicalPixelOfTheTarget();
};

namespace {

// Device pixels in a row from the first one given: one full turn of the way a fractional scale
// lays device pixels over logical ones, and more.
constexpr int kRun = 16;

QPointF middleOfDevicePixel(QPoint pixel) {
    return platform::devicePixelsAway(QPointF(0, 0), pixel);
}

} // namespace

void TestPointerWarp::initTestCase() {
    QVERIFY2(!platform::pointerNatively(),
             "the windowing system places the pointer itself here: Qt's way is not the one tried");
}

void TestPointerWarp::pointerLandsOnTheLogicalPixelOfTheTarget_data() {
    QTest::addColumn<QPoint>("first");
    QTest::addColumn<int>("step");

    QTest::newRow("from the screen's corner, a middle rounded up names the next pixel")
        << QPoint(0, 0) << 1;
    QTest::newRow("inside the screen, a middle rounded up names the next pixel")
        << QPoint(103, 301) << 1;
    // The screen's last device pixel, then back from it, left and up.
    QTest::newRow("at the screen's far corner, a middle rounded up lies off the screen")
        << platform::devicePixelUnder(middleOfDevicePixel(QPoint(1 << 20, 1 << 20)))->pixel << -1;
}

void TestPointerWarp::pointerLandsOnTheLogicalPixelOfTheTarget() {
    QFETCH(QPoint, first);
    QFETCH(int, step);

    for (int i = 0; i < kRun; ++i) {
        const QPoint target = first + QPoint(step * i, step * i);
        const QPointF middle = middleOfDevicePixel(target);
        QCOMPARE(platform::devicePixelUnder(middle)->pixel, target);
        platform::movePointerTo(middle);
        const QPoint landed = QCursor::pos(QGuiApplication::primaryScreen());
        QVERIFY2(QRectF(landed, QSizeF(1, 1)).contains(middle),
                 qPrintable(QStringLiteral("device pixel (%1, %2), middle (%3, %4) at scale %5: "
                                           "the pointer went to the logical pixel (%6, %7)")
                                .arg(target.x())
                                .arg(target.y())
                                .arg(middle.x())
                                .arg(middle.y())
                                .arg(QGuiApplication::primaryScreen()->devicePixelRatio())
                                .arg(landed.x())
                                .arg(landed.y())));
        // At scale 1 a logical pixel is a device pixel: the one asked for.
        if (QGuiApplication::primaryScreen()->devicePixelRatio() == 1.0)
            QCOMPARE(platform::devicePixelUnder(platform::pointerPosition())->pixel, target);
    }
}

QTEST_MAIN(TestPointerWarp)
#include "tst_pointerwarp.moc"
