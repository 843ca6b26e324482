#include "StartupMarks.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <ctime>

// Under callgrind, each mark also writes out the instructions counted since the one before.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_DUMP_STATS_AT(step)
#endif

namespace startup_marks {

namespace {

constexpr double kNanosecondsPerMillisecond = 1e6;
constexpr double kMillisecondsPerSecond = 1e3;

QElapsedTimer& sinceFirstMark() {
    static QElapsedTimer timer;
    return timer;
}

// Watches every event for the window's first exposure, which Qt paints and flushes at once.
class FirstFrame : public QObject {
public:
    explicit FirstFrame(const QWidget* window)
        : QObject(QCoreApplication::instance())
        , m_window(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && watched == m_window->windowHandle()) {
            QCoreApplication::instance()->removeEventFilter(this);
            mark("exposed");
            QTimer::singleShot(0, this, [] {
                mark("painted");
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    const QWidget* m_window;
};

} // namespace

void mark(const char* step) {
    if (!sinceFirstMark().isValid()) {
        sinceFirstMark().start();
        // Until main() runs, the process does nothing but load and link, all of it on the
        // processor: its processor time stands for the time before the first mark.
        std::fprintf(stderr, "startup-mark before-main %.2f\n",
                     kMillisecondsPerSecond * double(std::clock()) / CLOCKS_PER_SEC);
    }
    std::fprintf(stderr, "startup-mark %s %.2f\n", step,
                 double(sinceFirstMark().nsecsElapsed()) / kNanosecondsPerMillisecond);
    CALLGRIND_DUMP_STATS_AT(step);
}

void markFirstFrame(const QWidget* window) {
    QCoreApplication::instance()->installEventFilter(new FirstFrame(window));
}

} // namespace startup_marks
