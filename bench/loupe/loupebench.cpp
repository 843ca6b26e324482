// Times one refresh of the eyedropper's loupe per pointer move, against a bare grab of the same
// region of the screen measured beside it in the same run: while aiming, a move of the pointer
// is handed to the colour strip's window as the pointer's own moves are, and the event loop's
// pass follows, in which the loupe takes its new place, the screen around the hot spot is read,
// and the loupe paints and is flushed to the X server. The screen scale is the one Qt runs at
// (QT_SCALE_FACTOR); scripts/bench.sh runs this at 1 and 2.
//
// Usage: tonarik_bench_loupe [--quick]
#include "common/ResultRow.h"
#include "common/Rounds.h"
#include "pickers/Eyedropper.h"
#include "pickers/Loupe.h"
#include "platform/ScreenPixel.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// A 60 Hz pointer moves every 16.7 ms; the loupe keeps up with it well within that.
constexpr double kGoalUs = 2000;

const bench::RoundPlan kPlan{10, 200};
const bench::RoundPlan kQuickPlan{2, 20};

void fail(const char* why) {
    std::fprintf(stderr, "tonarik_bench_loupe: %s\n", why);
    std::exit(1);
}

// Points of the screen that the pointer goes through in turn, each a new one, spread over it.
QPointF pointOfStep(int step, const QRect& screen) {
    const int x = 20 + (step * 37) % (screen.width() - 40);
    const int y = 20 + (step * 53) % (screen.height() - 40);
    return QPointF(x + 0.25, y + 0.25);
}

// The pointer's move to the next point, and the loupe's refresh.
struct LoupeRefresh {
    QWindow* window = nullptr;
    QRect screen;
    int step = 0;

    void operator()() {
        const QPointF global = pointOfStep(step++, screen);
        QTest::lastMouseTimestamp += 1;
        qt_handleMouseEvent(window, window->mapFromGlobal(global), global, Qt::NoButton,
                            Qt::NoButton, QEvent::MouseMove, Qt::NoModifier,
                            QTest::lastMouseTimestamp);
        QCoreApplication::processEvents();
    }
};

// What reading those pixels takes with nothing around it: Qt's grab of the logical pixels that
// hold the loupe's device pixels.
struct BareGrab {
    QScreen* screen = nullptr;
    QRect screenGeometry;
    int step = 0;

    void operator()() {
        const QPointF global = pointOfStep(step++, screenGeometry);
        const int reach =
            static_cast<int>(std::ceil(pickers::Loupe::kReach / screen->devicePixelRatio()));
        const QPixmap grab =
            screen->grabWindow(0, static_cast<int>(global.x()) - reach,
                               static_cast<int>(global.y()) - reach, 2 * reach + 1, 2 * reach + 1);
        if (grab.isNull())
            fail("the screen gives no picture of itself");
    }
};

// Counts the loupe's paints, so that the benchmark can tell that every refresh it times painted.
class PaintCounter : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++count;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
    const bench::RoundPlan& plan = quick ? kQuickPlan : kPlan;

    // A strip of its own, as the main window's, in a window in the screen's corner.
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setGeometry(0, 0, 200, 40);
    auto* strip = new QWidget(&window);
    strip->setGeometry(window.rect());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        fail("the strip's window was not shown");
    pickers::Eyedropper eyedropper(strip);
    eyedropper.start();
    QCoreApplication::processEvents();
    pickers::Loupe* loupe = eyedropper.loupe();
    if (!eyedropper.isPicking() || loupe == nullptr)
        fail("the eyedropper does not aim, or shows no loupe: the screen cannot be read here");

    QScreen* screen = QGuiApplication::primaryScreen();
    LoupeRefresh refresh{window.windowHandle(), screen->geometry()};
    BareGrab grab{screen, screen->geometry()};
    PaintCounter paints;
    loupe->installEventFilter(&paints);
    const bench::Comparison times = bench::compareInRounds(plan, refresh, grab);
    loupe->removeEventFilter(&paints);
    if (paints.count < plan.totalSteps())
        fail("the loupe did not paint at every move");
    // The loupe shows the pixel under the last point.
    const auto* code = loupe->findChild<QLabel*>(QStringLiteral("loupeCode"));
    const std::optional<color::ColorValue> last =
        platform::screenPixelColor(pointOfStep(refresh.step - 1, screen->geometry()));
    if (code == nullptr || !last ||
        code->text() != QString::fromStdString(color::hexCode(*last, color::LetterCase::Upper)))
        fail("the loupe does not show the pixel under the pointer");

    char scale[16];
    std::snprintf(scale, sizeof scale, "%g", screen->devicePixelRatio());
    bench::print(
        bench::microsecondRow("Loupe refresh per pointer move, scale " + std::string(scale) + " (" +
                                  std::to_string(plan.totalSteps()) + " moves)",
                              "QScreen::grabWindow of the same region", times, 1, kGoalUs));
    return 0;
}
