#include "support/TimerDriving.h"
#include "window/RecentColors.h"
#include "window/ShownColor.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace std::chrono_literals;

// The colours shown since start, fed by a colour on show of their own as the window feeds them:
// their order and their limit, what counts as a colour shown, and when a move of the track bars
// counts. The moves here rest for no time at all, so that a test need only let the event loop
// run to see whether a move has counted.
class TestRecentColours : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newestFirstAndEightAtMost_data();
    void newestFirstAndEightAtMost();
    void aNewLetterCaseIsNoNewColour();
    void trackBarMovesCountOnceTheyRest();
    void aHeldThumbCountsOnlyWhenLetGo();
    void aPickEndsAMoveThatNeverRested();

private:
    void pick(color::ColorValue value) { m_shown->show(value, ShownColor::Road::Pick); }
    void moveTrackBarsTo(color::ColorValue value) {
        m_shown->show(value, ShownColor::Road::TrackBars);
    }
    QList<color::ColorValue> colors() const { return m_recent->colors(); }

    std::unique_ptr<ShownColor> m_shown;
    std::unique_ptr<RecentColors> m_recent;
    std::unique_ptr<QSignalSpy> m_changed;
};

namespace {
constexpr color::ColorValue kStart = 14184595;
constexpr std::chrono::milliseconds kRest = 0ms;

// Lets any rest that has started end.
void letARestPass() {
    driving::runTimersDueWithin(kRest);
}
} // namespace

void TestRecentColours::init() {
    m_shown = std::make_unique<ShownColor>();
    m_recent = std::make_unique<RecentColors>(*m_shown, kRest);
    moveTrackBarsTo(kStart);
    m_recent->moveEnded();
    m_changed = std::make_unique<QSignalSpy>(m_recent.get(), &RecentColors::changed);
}

void TestRecentColours::cleanup() {
    m_changed.reset();
    m_recent.reset();
    m_shown.reset();
}

void TestRecentColours::newestFirstAndEightAtMost_data() {
    QTest::addColumn<QList<int>>("picks"); // after the start colour
    QTest::addColumn<QList<int>>("recent");
    QTest::addColumn<int>("changes");

    QTest::newRow("the start colour alone") << QList<int>{} << QList<int>{kStart} << 0;
    QTest::newRow("newest first") << QList<int>{1, 2} << QList<int>{2, 1, kStart} << 2;
    QTest::newRow("eight fill it, the start colour last")
        << QList<int>{1, 2, 3, 4, 5, 6, 7} << QList<int>{7, 6, 5, 4, 3, 2, 1, kStart} << 7;
    QTest::newRow("a ninth pushes out the oldest")
        << QList<int>{1, 2, 3, 4, 5, 6, 7, 8} << QList<int>{8, 7, 6, 5, 4, 3, 2, 1} << 8;
    QTest::newRow("a repeat moves to the front, once")
        << QList<int>{1, 2, 3, 1} << QList<int>{1, 3, 2, kStart} << 4;
    QTest::newRow("a repeat of the oldest keeps it, pushing out none")
        << QList<int>{1, 2, 3, 4, 5, 6, 7, kStart} << QList<int>{kStart, 7, 6, 5, 4, 3, 2, 1} << 8;
    QTest::newRow("the colour on show picked again changes nothing")
        << QList<int>{1, 1, 1} << QList<int>{1, kStart} << 1;
}

void TestRecentColours::newestFirstAndEightAtMost() {
    QFETCH(QList<int>, picks);
    QFETCH(QList<int>, recent);
    QFETCH(int, changes);

    for (const int value : picks)
        pick(value);
    QCOMPARE(colors(), recent);
    QCOMPARE(m_changed->count(), changes);
}

// A new letter case neither counts the colour on show nor ends a move of the track bars.
void TestRecentColours::aNewLetterCaseIsNoNewColour() {
    moveTrackBarsTo(1);
    m_shown->setLetterCase(color::LetterCase::Lower);
    QCOMPARE(colors(), QList<int>{kStart});
    QTRY_COMPARE(colors(), (QList<int>{1, kStart}));
    m_shown->setLetterCase(color::LetterCase::Upper);
    letARestPass();
    QCOMPARE(m_changed->count(), 1);
}

// Keys, clicks on a channel, the wheel: each move starts the rest anew, and the colour the moves
// come to counts once they rest.
void TestRecentColours::trackBarMovesCountOnceTheyRest() {
    for (const int value : {1, 2, 3})
        moveTrackBarsTo(value);
    QCOMPARE(colors(), QList<int>{kStart});
    QTRY_COMPARE(colors(), (QList<int>{3, kStart}));
    QCOMPARE(m_changed->count(), 1);
}

// A thumb dragged may rest under the pointer as long as it likes: only the release counts, even
// where keys had moved the track bars just before.
void TestRecentColours::aHeldThumbCountsOnlyWhenLetGo() {
    moveTrackBarsTo(1);
    m_recent->moveBegan();
    moveTrackBarsTo(2);
    letARestPass();
    QCOMPARE(colors(), QList<int>{kStart});
    m_recent->moveEnded();
    QCOMPARE(colors(), (QList<int>{2, kStart}));
    // Keys after the release rest as before.
    moveTrackBarsTo(3);
    QTRY_COMPARE(colors(), (QList<int>{3, 2, kStart}));
    QCOMPARE(m_changed->count(), 2);
}

// What counts at the end of a rest is the colour on show then, not the colour of the move that
// started it.
void TestRecentColours::aPickEndsAMoveThatNeverRested() {
    moveTrackBarsTo(1);
    pick(2);
    letARestPass();
    QCOMPARE(colors(), (QList<int>{2, kStart}));
    QCOMPARE(m_changed->count(), 1);
}

QTEST_GUILESS_MAIN(TestRecentColours)
#include "tst_recentcolours.moc"
