#include "pickers/Eyedropper.h"
#include "support/WindowDriving.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace driving;

namespace {

// A screen whose every pixel tells where it is: red and green from x and y, blue a fixed 7.
color::ColorValue colourAt(QPointF global) {
    const QPoint pixel = global.toPoint();
    return color::compose(color::ColorLevel(pixel.x() & 0xFF), color::ColorLevel(pixel.y() & 0xFF),
                          7);
}

} // namespace

// The eyedropper's gestures on a strip, with a screen read through a stand-in that answers with
// a colour made from the point: a drag from the strip picks where it is released, a click on the
// strip and then a press picks there, Escape cancels, and where the screen cannot be read a
// click asks the portal, which is not there.
class TestEyedropper : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void dragPicksWhereItIsReleased();
    void clickThenPressPicksThere();
    void escapeCancels_data();
    void escapeCancels();
    void withoutAScreenToReadTheClickAsksThePortal();
    void releaseOnTheStripAfterADragAims();

private:
    QPoint outside() const { return QPoint(250, 30); } // in the window, off the strip
    void pressOnStrip() { pressAt(m_strip, QPoint(10, 10)); }

    std::unique_ptr<QWidget> m_window;
    QWidget* m_strip = nullptr;
    std::unique_ptr<pickers::Eyedropper> m_eyedropper;
    std::unique_ptr<QSignalSpy> m_picked;
    std::unique_ptr<QSignalSpy> m_ended;
    std::unique_ptr<QSignalSpy> m_hovered;
};

void TestEyedropper::init() {
    m_window = std::make_unique<QWidget>();
    m_window->resize(300, 200);
    m_strip = new QWidget(m_window.get());
    m_strip->setGeometry(0, 150, 300, 50);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_eyedropper = std::make_unique<pickers::Eyedropper>(m_strip, colourAt, true);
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

void TestEyedropper::dragPicksWhereItIsReleased() {
    pressOnStrip();
    QVERIFY(m_eyedropper->isPicking());
    moveTo(m_window.get(), QPoint(100, 60));
    moveTo(m_window.get(), outside());
    // The colour under the pointer is told as the pointer goes.
    QVERIFY(m_hovered->size() >= 2);
    QCOMPARE(m_hovered->last().first().toInt(),
             colourAt(m_window->mapToGlobal(QPointF(outside()))));
    releaseAt(m_window.get(), outside());
    QCOMPARE(m_picked->size(), 1);
    QCOMPARE(m_picked->first().first().toInt(),
             colourAt(m_window->mapToGlobal(QPointF(outside()))));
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
    QCOMPARE(m_picked->first().first().toInt(), colourAt(m_window->mapToGlobal(QPointF(there))));
    QCOMPARE(m_ended->size(), 1);
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
    QCOMPARE(QWidget::keyboardGrabber(), nullptr);
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    // The release that followed the press picked nothing more and aimed at nothing.
    QVERIFY(!m_eyedropper->isPicking());
}

void TestEyedropper::escapeCancels_data() {
    QTest::addColumn<bool>("aiming");
    QTest::newRow("while dragging") << false;
    QTest::newRow("while aiming") << true;
}

void TestEyedropper::escapeCancels() {
    QFETCH(bool, aiming);

    if (aiming)
        clickAt(m_strip, QPoint(10, 10));
    else
        pressOnStrip();
    moveTo(m_window.get(), outside());
    QTest::keyClick(m_strip, Qt::Key_Escape);
    QCOMPARE(m_ended->size(), 1);
    QVERIFY(!m_eyedropper->isPicking());
    releaseAt(m_window.get(), outside());
    clickAt(m_window.get(), outside());
    QCOMPARE(m_picked->size(), 0);
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
}

void TestEyedropper::withoutAScreenToReadTheClickAsksThePortal() {
    // No session bus is given to this test, so no portal answers: that is told, and nothing is
    // picked.
    if (!qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS").startsWith(QLatin1String("disabled:")))
        QSKIP("runs where no session bus can be reached (DBUS_SESSION_BUS_ADDRESS=disabled:)");
    m_eyedropper = std::make_unique<pickers::Eyedropper>(m_strip, colourAt, false);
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
    // A press held on the strip takes no keys from the other controls.
    pressOnStrip();
    QCOMPARE(QWidget::keyboardGrabber(), nullptr);
    releaseAt(m_window.get(), outside());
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

QTEST_MAIN(TestEyedropper)
#include "tst_eyedropper.moc"
