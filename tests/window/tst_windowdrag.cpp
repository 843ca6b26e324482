/*
 * Presses on the window's bare surface, moves the pointer and checks that the window follows, and
 * that presses on its controls move nothing. init puts the window at (100, 100), from which the
 * expected places are worked out. A drag test uses pressOnSurface, then pointerTo, then releaseAt
 * where the end of the drag matters. The rule throughout is that the new place is the pointer's
 * screen position less the point grabbed in the window.
 */
#include "support/MainWindowFixture.h"
#include "support/WindowDriving.h"

#include <QCursor>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

using namespace driving;

// Dragging the border-less window by its bare surface. Pointer moves come from QCursor::setPos,
// which moves the pointer as the user does: the window gets the move, and reads the cursor's
// screen position just as it reads the real one.
class TestWindowDrag : public MainWindowFixture {
    Q_OBJECT

private slots:
    void init();

    void placeFollowsThePointer_data();
    void placeFollowsThePointer();
    void pressedPointFollowsThePointer_data();
    void pressedPointFollowsThePointer();
    void relativeMoveMovesTheWindowAsFar();
    void pressAndReleaseWithoutMovingLeavesTheWindow();
    void movesWithoutAPressLeaveTheWindow();
    void afterAReleaseMovesDoNothing();
    void pressesOnControlsStartNoDrag_data();
    void pressesOnControlsStartNoDrag();
    void dragFarOutOnALargeDesktop();

private:
    void pressOnSurface(QPoint point, Qt::MouseButton button = Qt::LeftButton);
    static void pointerTo(QPoint screen);
};

void TestWindowDrag::init() {
    MainWindowFixture::init();
    mainWindow().move(100, 100);
    // The window system may carry out the move later, so this waits until the place is reached
    // before a test relies on it.
    QTRY_COMPARE(mainWindow().pos(), QPoint(100, 100));
}

void TestWindowDrag::pressOnSurface(QPoint point, Qt::MouseButton button) {
    // A failure here returns before the press, but only from this helper: the calling test runs
    // on, already marked as failed.
    QVERIFY2(mainWindow().childAt(point) == nullptr, "the point is not on the bare surface");
    // The cursor must be at the point before the press, since the window reads the cursor's screen
    // position and the simulated press does not move it.
    pointerTo(mainWindow().mapToGlobal(point));
    pressAt(&mainWindow(), point, button);
}

void TestWindowDrag::pointerTo(QPoint screen) {
    QCursor::setPos(screen);
    // The platform queues the move as it queues the pointer's own; let it arrive.
    QCoreApplication::processEvents();
}

void TestWindowDrag::placeFollowsThePointer_data() {
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<QPoint>("grabbed");
    QTest::addColumn<QPoint>("place");

    // 500 - 300 = 200 across and 300 - 10 = 290 down. The next row gives -100 - 300 = -400 and -50
    // - 10 = -60: negative places are allowed and not held at 0.
    QTest::newRow("the worked example") << QPoint(500, 300) << QPoint(300, 10) << QPoint(200, 290);
    QTest::newRow("left of and above the screen origin")
        << QPoint(-100, -50) << QPoint(300, 10) << QPoint(-400, -60);
    // In 16 bits of twips a window edge past about 2184 pixels from the origin would wrap round.
    QTest::newRow("far to the right") << QPoint(2500, 110) << QPoint(300, 10) << QPoint(2200, 100);
    // At 15 twips to a pixel, -2300 is -34500, below the -32768 that 16 bits can hold.
    QTest::newRow("far to the left") << QPoint(-2000, 110) << QPoint(300, 10) << QPoint(-2300, 100);
}

void TestWindowDrag::placeFollowsThePointer() {
    QFETCH(QPoint, pointer);
    QFETCH(QPoint, grabbed);
    QFETCH(QPoint, place);

    QCOMPARE(WindowDrag::placeFor(pointer, grabbed), place);
}

void TestWindowDrag::pressedPointFollowsThePointer_data() {
    QTest::addColumn<int>("button");
    // Cast to int to agree with the column's type, which QtTest checks.
    QTest::newRow("left button") << int(Qt::LeftButton);
    QTest::newRow("right button") << int(Qt::RightButton);
    QTest::newRow("middle button") << int(Qt::MiddleButton);
}

void TestWindowDrag::pressedPointFollowsThePointer() {
    QFETCH(int, button);

    // 300 pixels from the left edge and 10 from the top: just above "Помощь".
    pressOnSurface(QPoint(300, 10), Qt::MouseButton(button));
    QVERIFY(mainWindow().drag().dragging());
    pointerTo(QPoint(500, 300));
    QCOMPARE(mainWindow().pos(), QPoint(200, 290));
    // The grabbed point is still under the pointer after the move, so its position in the window
    // has not changed.
    releaseAt(&mainWindow(), QPoint(300, 10), Qt::MouseButton(button));
    QVERIFY(!mainWindow().drag().dragging());
}

void TestWindowDrag::relativeMoveMovesTheWindowAsFar() {
    const QPoint grabbed(200, 145);
    pressOnSurface(grabbed);
    // Taken before the window moves, because mapToGlobal gives another result afterwards. With the
    // window at (100, 100) it is (300, 245).
    const QPoint start = mainWindow().mapToGlobal(grabbed);
    pointerTo(start + QPoint(10, 5));
    QCOMPARE(mainWindow().pos(), QPoint(110, 105));
    QCOMPARE(mainWindow().mapToGlobal(grabbed), start + QPoint(10, 5));
    // Counted from the start, not from the last place: 100 - 40 = 60 and 100 + 60 = 160. Nothing
    // is left over from the move before.
    pointerTo(start + QPoint(-40, 60));
    QCOMPARE(mainWindow().pos(), QPoint(60, 160));
}

void TestWindowDrag::pressAndReleaseWithoutMovingLeavesTheWindow() {
    pressOnSurface(QPoint(300, 10));
    releaseAt(&mainWindow(), QPoint(300, 10));
    QCOMPARE(mainWindow().pos(), QPoint(100, 100));
    QVERIFY(!mainWindow().drag().dragging());
}

void TestWindowDrag::movesWithoutAPressLeaveTheWindow() {
    // With the window at (100, 100) this is its point (300, 5). Passing over the window with no
    // button pressed must not move it.
    pointerTo(QPoint(400, 105));
    pointerTo(QPoint(420, 110));
    QCOMPARE(mainWindow().pos(), QPoint(100, 100));
}

void TestWindowDrag::afterAReleaseMovesDoNothing() {
    pressOnSurface(QPoint(300, 10));
    pointerTo(QPoint(430, 120));
    // The grab was at (400, 110) on the screen, so the move by (30, 10) puts the window at (130,
    // 110). The moves after the release must leave it there.
    const QPoint placed = mainWindow().pos();
    releaseAt(&mainWindow(), mainWindow().mapFromGlobal(QPoint(430, 120)));
    pointerTo(QPoint(450, 150));
    pointerTo(QPoint(470, 180));
    QCOMPARE(mainWindow().pos(), placed);
}

void TestWindowDrag::pressesOnControlsStartNoDrag_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QPoint>("point"); // in the control
    QTest::addColumn<int>("button");

    const int left = Qt::LeftButton;
    // Controls are given by object name and points in their own coordinates. Frames and uncovered
    // pixels are among them because Qt passes a press that a widget ignores on to its parent,
    // which could start a drag in the window.
    QTest::newRow("button") << "helpButton" << QPoint(10, 10) << left;
    QTest::newRow("text box") << "decimalBox" << QPoint(20, 10) << left;
    QTest::newRow("level box") << "redLevelBox" << QPoint(5, 5) << left;
    QTest::newRow("track bar") << "greenTrackBar" << QPoint(300, 8) << left;
    QTest::newRow("colour strip") << "colorStrip" << QPoint(200, 20) << left;
    QTest::newRow("view frame, empty part") << "viewFrame" << QPoint(250, 30) << left;
    QTest::newRow("case frame") << "caseButtons" << QPoint(20, 21) << left;
    QTest::newRow("swatch grid, uncovered pixel")
        << "swatchView" << QPoint(2 + 135, 2 + 24) << left;
    QTest::newRow("swatch grid border") << "swatchView" << QPoint(0, 40) << left;
    QTest::newRow("copy choice") << "copyDecimalChoice" << QPoint(8, 8) << left;
    QTest::newRow("case button") << "lowerCaseButton" << QPoint(8, 5) << left;
    QTest::newRow("palette, left button") << "paletteView" << QPoint(82, 47) << left;
    QTest::newRow("palette, right button")
        << "paletteView" << QPoint(82, 47) << int(Qt::RightButton);
    QTest::newRow("palette, middle button")
        << "paletteView" << QPoint(82, 47) << int(Qt::MiddleButton);
}

void TestWindowDrag::pressesOnControlsStartNoDrag() {
    QFETCH(QString, control);
    QFETCH(QPoint, point);
    QFETCH(int, button);

    // The palette is hidden at the start, and the check for visibility below would fail without
    // this click.
    if (control == QLatin1String("paletteView"))
        QTest::mouseClick(ui().paletteViewChoice, Qt::LeftButton);
    auto* widget = mainWindow().findChild<QWidget*>(control);
    QVERIFY(widget != nullptr && widget->isVisible());
    pointerTo(widget->mapToGlobal(point));
    pressAt(widget, point, Qt::MouseButton(button));
    QVERIFY(!mainWindow().drag().dragging());
    // Had a drag begun, this move would take the window to (130, 120).
    pointerTo(widget->mapToGlobal(point) + QPoint(30, 20));
    releaseAt(widget, point, Qt::MouseButton(button));
    QCOMPARE(mainWindow().pos(), QPoint(100, 100));
}

void TestWindowDrag::dragFarOutOnALargeDesktop() {
    // Far past 2184 pixels from the origin, where 16 bits of twips would wrap round.
    const QPoint grabbed(300, 10);
    // Grabs at (400, 110) on the screen. The desktop must let the pointer reach from x = -2000 to
    // x = 2500 for this test.
    pressOnSurface(grabbed);
    for (int x = 400; x <= 2500; x += 100)
        pointerTo(QPoint(x, 110));
    // 2500 - 300 = 2200, and the height stays 110 - 10 = 100. The way back ends at -2000 - 300 =
    // -2300, so both directions pass the limit within one drag.
    QCOMPARE(mainWindow().pos(), QPoint(2200, 100));
    for (int x = 2400; x >= -2000; x -= 100)
        pointerTo(QPoint(x, 110));
    QCOMPARE(mainWindow().pos(), QPoint(-2300, 100));
}

QTEST_MAIN(TestWindowDrag)
#include "tst_windowdrag.moc"
