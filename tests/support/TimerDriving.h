#pragma once

#include <QTest>
#include <QTimer>

#include <chrono>

namespace driving {

// Runs the event loop until every timer started before the call that falls due within the time
// given has fired: a timer started now, a little longer, fires after them, as timers fire in the
// order they fall due. What a test waits on is that timer, not a guess at how long work takes.
inline void runTimersDueWithin(std::chrono::milliseconds within) {
    using namespace std::chrono_literals;
    bool due = false;
    QTimer::singleShot(within + 10ms, Qt::PreciseTimer, [&due] { due = true; });
    QTRY_VERIFY(due);
}

} // namespace driving
