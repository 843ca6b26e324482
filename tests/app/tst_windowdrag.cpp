/*
 * Presses on the form, moves the real cursor and compares where the window ends up with the drag
 * state the form keeps. Positions are in pixels and the stored grab and edges in twips, 15 to a
 * pixel. A drag runs in a fixed order: the press records the grab, each move places the window at
 * cursor * 15 - grab, and the release ends it. Every test starts with the window at (100, 100),
 * and most expected numbers are derived from that.
 */
#include "app/DragArithmetic.h"
#include "platform/ClickArea.h"
#include "support/FormDriving.h"

#include <QCursor>
#include <QGroupBox>
#include <QPushButton>

using namespace driving;

// Dragging the border-less window by its bare surface. Pointer moves come from QCursor::setPos,
// which moves the pointer as the user does: the window gets the move, and reads the cursor's
// screen position just as it reads the real one.
class TestWindowDrag : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void arithmetic_data();
    void arithmetic();
    void pressedPointFollowsThePointer_data();
    void pressedPointFollowsThePointer();
    void relativeMoveMovesTheWindowAsFar();
    void pressAndReleaseWithoutMovingLeavesTheWindow();
    void movesWithoutAPressOnlyTrackTheCursor();
    void afterAReleaseMovesDoNothing();
    void pressesOnControlsStartNoDrag_data();
    void pressesOnControlsStartNoDrag();
    void dragFarPastThe16BitReach();

private:
    void pressOnSurface(QPoint point, Qt::MouseButton button = Qt::LeftButton);
    static void pointerTo(QPoint screen);

    std::unique_ptr<Form1> m_form;
};

void TestWindowDrag::init() {
    m_form = openForm1();
    QVERIFY(m_form);
    m_form->move(100, 100);
    // The window system may carry out a move later than the call, so this waits until the position
    // is reached.
    QTRY_COMPARE(m_form->pos(), QPoint(100, 100));
}

void TestWindowDrag::cleanup() {
    m_form.reset();
}

// The point is in the form's coordinates and must have no child widget under it, since a child
// would take the press. The cursor goes there first, so that the press and the screen position
// describe the same spot.
void TestWindowDrag::pressOnSurface(QPoint point, Qt::MouseButton button) {
    QVERIFY2(m_form->childAt(point) == nullptr, "the point is not on the bare surface");
    pointerTo(m_form->mapToGlobal(point));
    pressAt(m_form.get(), point, button);
}

void TestWindowDrag::pointerTo(QPoint screen) {
    QCursor::setPos(screen);
    // The platform queues the move as it queues the pointer's own; let it arrive.
    QCoreApplication::processEvents();
}

void TestWindowDrag::arithmetic_data() {
    QTest::addColumn<double>("pressTwips");
    QTest::addColumn<int>("grab");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("edge");

    QTest::newRow("whole pixels") << 4500.0 << 4500 << 500 << 3000;
    // Exact halves go to the even neighbour, 152.5 to 152 and 153.5 to 154. The edge then follows:
    // 300 * 15 - 152 = 4348.
    QTest::newRow("half rounds down to even") << 152.5 << 152 << 300 << 4348;
    QTest::newRow("half rounds up to even") << 153.5 << 154 << 300 << 4346;
    QTest::newRow("just over half rounds up") << 10.51 << 11 << 0 << -11;
    QTest::newRow("left of the screen origin") << 4500.0 << 4500 << -100 << -6000;
    // 2500 * 15 - 4500 = 33000, more than a signed 16-bit number can hold; the next row does the
    // same below -32768.
    QTest::newRow("past 32767 twips to the right") << 4500.0 << 4500 << 2500 << 33000;
    QTest::newRow("past -32768 twips to the left") << 4500.0 << 4500 << -2000 << -34500;
}

void TestWindowDrag::arithmetic() {
    QFETCH(double, pressTwips);
    QFETCH(int, grab);
    QFETCH(int, cursor);
    QFETCH(int, edge);

    QCOMPARE(drag::grabFromPress(pressTwips), grab);
    QCOMPARE(drag::newEdge(cursor, grab), edge);
}

void TestWindowDrag::pressedPointFollowsThePointer_data() {
    QTest::addColumn<int>("button");
    QTest::newRow("left button") << int(Qt::LeftButton);
    QTest::newRow("right button") << int(Qt::RightButton);
    QTest::newRow("middle button") << int(Qt::MiddleButton);
}

// Any of the three buttons must start the drag and, on its release, end it.
void TestWindowDrag::pressedPointFollowsThePointer() {
    QFETCH(int, button);

    // 300 pixels from the left edge and 10 from the top: just above "Помощь".
    pressOnSurface(QPoint(300, 10), Qt::MouseButton(button));
    QCOMPARE(m_form->state().Dragging, 1);
    // The grab is the press point in twips: 300 * 15 = 4500 across and 10 * 15 = 150 down.
    QCOMPARE(m_form->state().GrabX, 4500);
    QCOMPARE(m_form->state().GrabY, 150);
    pointerTo(QPoint(500, 300));
    QCOMPARE(m_form->state().CursorPos.x, 500);
    QCOMPARE(m_form->state().CursorPos.y, 300);
    // 500 * 15 - 4500 = 3000 twips is pixel 200, and 300 * 15 - 150 = 4350 is pixel 290.
    QCOMPARE(m_form->state().NewLeft, 3000);
    QCOMPARE(m_form->state().NewTop, 4350);
    QCOMPARE(m_form->pos(), QPoint(200, 290));
    releaseAt(m_form.get(), QPoint(300, 10), Qt::MouseButton(button));
    QCOMPARE(m_form->state().Dragging, 0);
}

void TestWindowDrag::relativeMoveMovesTheWindowAsFar() {
    const QPoint grabbed(200, 145);
    pressOnSurface(grabbed);
    // Taken before the window moves, because mapToGlobal gives a different answer afterwards. Here
    // it is (300, 245).
    const QPoint start = m_form->mapToGlobal(grabbed);
    pointerTo(start + QPoint(10, 5));
    QCOMPARE(m_form->pos(), QPoint(110, 105));
    QCOMPARE(m_form->mapToGlobal(grabbed), start + QPoint(10, 5));
    // Counted from the start again, not from the last stop: (100, 100) + (-40, 60) gives (60,
    // 160).
    pointerTo(start + QPoint(-40, 60));
    QCOMPARE(m_form->pos(), QPoint(60, 160));
}

void TestWindowDrag::pressAndReleaseWithoutMovingLeavesTheWindow() {
    pressOnSurface(QPoint(300, 10));
    releaseAt(m_form.get(), QPoint(300, 10));
    QCOMPARE(m_form->pos(), QPoint(100, 100));
    QCOMPARE(m_form->state().Dragging, 0);
}

void TestWindowDrag::movesWithoutAPressOnlyTrackTheCursor() {
    // Both points lie over the window at (100, 100), so it receives the moves. CursorPos follows
    // them, while NewLeft keeps its initial 0 because no edge is worked out without a press.
    pointerTo(QPoint(400, 105));
    pointerTo(QPoint(420, 110));
    QCOMPARE(m_form->state().CursorPos.x, 420);
    QCOMPARE(m_form->state().CursorPos.y, 110);
    QCOMPARE(m_form->pos(), QPoint(100, 100));
    QCOMPARE(m_form->state().NewLeft, 0);
}

void TestWindowDrag::afterAReleaseMovesDoNothing() {
    pressOnSurface(QPoint(300, 10));
    pointerTo(QPoint(430, 120));
    const QPoint placed = m_form->pos();
    // The window has moved to (130, 110), so the release point is mapped back from the screen and
    // comes out at (300, 10) again.
    releaseAt(m_form.get(), m_form->mapFromGlobal(QPoint(430, 120)));
    // Still over the window, so the moves do arrive and it is the ended drag that keeps it in
    // place.
    pointerTo(QPoint(450, 150));
    pointerTo(QPoint(470, 180));
    QCOMPARE(m_form->pos(), placed);
}

void TestWindowDrag::pressesOnControlsStartNoDrag_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QPoint>("point"); // in the control

    QTest::newRow("button") << "Command3" << QPoint(10, 10);
    QTest::newRow("text box") << "Text5" << QPoint(20, 10);
    QTest::newRow("level box") << "Text1" << QPoint(5, 5);
    QTest::newRow("track bar") << "Slider2" << QPoint(300, 8);
    QTest::newRow("colour strip") << "Picture1" << QPoint(200, 20);
    QTest::newRow("view frame, empty part") << "Frame1" << QPoint(250, 30);
    QTest::newRow("case frame") << "Frame2" << QPoint(20, 21);
    QTest::newRow("swatch grid, uncovered pixel") << "Picture3" << QPoint(2 + 135, 2 + 24);
    QTest::newRow("swatch grid border") << "Picture3" << QPoint(0, 40);
    QTest::newRow("copy choice") << "Option1" << QPoint(8, 8);
    QTest::newRow("case button") << "Option8" << QPoint(8, 5);
}

void TestWindowDrag::pressesOnControlsStartNoDrag() {
    QFETCH(QString, control);
    QFETCH(QPoint, point);

    auto* widget = m_form->findChild<QWidget*>(control);
    QVERIFY(widget != nullptr);
    pointerTo(widget->mapToGlobal(point));
    pressAt(widget, point);
    QCOMPARE(m_form->state().Dragging, 0);
    // The pointer moves with the button still down, which would carry the window along had the
    // press started a drag.
    pointerTo(widget->mapToGlobal(point) + QPoint(30, 20));
    releaseAt(widget, point);
    QCOMPARE(m_form->pos(), QPoint(100, 100));
}

void TestWindowDrag::dragFarPastThe16BitReach() {
    // In 16 bits the left edge would wrap round past 32767 twips, about 2184 pixels.
    const QPoint grabbed(300, 10);
    pressOnSurface(grabbed);
    // The height stays at 110, which is 100 plus the grabbed 10, so the top edge should not
    // change.
    for (int x = 400; x <= 2500; x += 100)
        pointerTo(QPoint(x, 110));
    QCOMPARE(m_form->state().NewLeft, 2500 * 15 - 4500);
    // 33000 twips / 15 = 2200 pixels, beyond the 2184 where 16 bits end.
    QCOMPARE(m_form->pos(), QPoint(2200, 100));
    // The same drag goes on to the other side, with no new press: -2000 * 15 - 4500 = -34500
    // twips, or -2300 pixels.
    for (int x = 2400; x >= -2000; x -= 100)
        pointerTo(QPoint(x, 110));
    QCOMPARE(m_form->state().NewLeft, -2000 * 15 - 4500);
    QCOMPARE(m_form->pos(), QPoint(-2300, 100));
}

QTEST_MAIN(TestWindowDrag)
#include "tst_windowdrag.moc"
