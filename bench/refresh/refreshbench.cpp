// Times the refresh that one user step runs, from the step to every readout updated, against
// references measured beside it in the same run: without painting, and with the window painted
// after every step. The picks are driven with mouse events sent through the window handle, as
// the pointer's own are delivered.
//
// Usage: tonarik_bench_refresh [--quick]
#include "Painting.h"
#include "ReferenceWindows.h"
#include "UserSteps.h"
#include "common/ResultRow.h"
#include "common/Rounds.h"
#include "driving/WindowMouse.h"
#include "window/MainWindow.h"

#include <QApplication>
#include <QRadioButton>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

namespace {

constexpr double kReadoutsGoalUs = 20;
constexpr double kPaintedGoalUs = 1000;
// Steps taken, before timing, to see that a painted step paints.
constexpr int kPaintProbeSteps = 10;

const bench::RoundPlan kPlan{10, 1000};
const bench::RoundPlan kQuickPlan{2, 50};

// A step followed by the screen's update.
template <typename Step>
struct PaintedStep {
    Step& step;
    QWidget* window;
    Painting painting;

    void operator()() {
        step();
        paintAfterStep(window, painting);
    }
};

// A reference step followed by a repaint of the whole blank window.
template <typename Step>
struct RepaintedStep {
    Step& step;
    QWidget* blank;
    Painting painting;

    void operator()() {
        step();
        repaintWhole(blank, painting);
    }
};

struct NoStep {
    void operator()() {}
};

struct Figure {
    std::string what;
    std::string reference;
    double goalUs = 0; // 0 where there is none
};

void fail(const std::string& what, const char* why) {
    std::fprintf(stderr, "tonarik_bench_refresh: %s: %s\n", what.c_str(), why);
    std::exit(1);
}

// Times the step against the reference and prints the row. The step must paint when painting
// is asked for, and the readouts must have followed it at the end.
template <typename Step, typename Reference>
void measure(const bench::RoundPlan& plan, const Figure& figure, Step& step, Reference& reference,
             Painting painting, const std::function<bool()>& followed) {
    if (painting != Painting::None) {
        const PaintCounter counter;
        for (int i = 0; i < kPaintProbeSteps; ++i)
            step();
        if (counter.count() < kPaintProbeSteps)
            fail(figure.what, "the step was to paint, but did not");
    }
    const bench::Comparison times =
        bench::compareInRounds(plan, step, reference, [] { QCoreApplication::processEvents(); });
    if (!followed())
        fail(figure.what, "the readouts did not follow the steps");

    bench::print(
        bench::microsecondRow(figure.what + " (" + std::to_string(plan.totalSteps()) + " steps)",
                              figure.reference, times, 1, figure.goalUs));
}

// Every figure of one pick: without painting, against a bare click on the blank window, and
// painted by the event loop, against that click followed by the blank window's paint.
template <typename Pick>
void measurePick(const bench::RoundPlan& plan, const std::string& what, Pick& pick,
                 MainWindow& form, ReferenceWindows& references) {
    if (!pick.isReady())
        fail(what, "the window does not show what the pick needs");
    BlankClick click(references.blank());
    const auto followed = [&pick] {
        return pick.followed();
    };
    measure(plan, {what + ", readouts only", "click on the blank window", kReadoutsGoalUs}, pick,
            click, Painting::None, followed);

    PaintedStep<Pick> painted{pick, &form, Painting::EventLoop};
    RepaintedStep<BlankClick> clickAndPaint{click, references.blank(), Painting::EventLoop};
    measure(
        plan,
        {what + " + paint by the event loop", "click + paint of the blank window", kPaintedGoalUs},
        painted, clickAndPaint, Painting::EventLoop, followed);
}

void showView(QRadioButton* option) {
    clickThroughWindow(option, option->rect().center());
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
    const bench::RoundPlan& plan = quick ? kQuickPlan : kPlan;

    MainWindow form;
    form.show();
    ReferenceWindows references;
    if (!QTest::qWaitForWindowExposed(&form) || !references.exposed())
        fail("start", "the windows were not shown");

    TrackBarSweep sweep(form);
    const auto sweepFollowed = [&sweep] {
        return sweep.followed();
    };
    BoxTextStep boxText(references.box());
    measure(plan, {"Track bar step, readouts only", "QLineEdit::setText, one box", kReadoutsGoalUs},
            sweep, boxText, Painting::None, sweepFollowed);

    NoStep nothing;
    for (const Painting painting : {Painting::EventLoop, Painting::WholeWindow}) {
        const bool byEventLoop = painting == Painting::EventLoop;
        PaintedStep<TrackBarSweep> painted{sweep, &form, painting};
        RepaintedStep<NoStep> blankPaint{nothing, references.blank(), painting};
        measure(
            plan,
            {byEventLoop ? "Track bar step + paint by the event loop"
                         : "Track bar step + repaint() of the whole window",
             byEventLoop ? "update() + paint of the blank window" : "repaint() of the blank window",
             kPaintedGoalUs},
            painted, blankPaint, painting, sweepFollowed);
    }

    SwatchClicks swatches(form);
    measurePick(plan, "Swatch click", swatches, form, references);

    showView(form.controls().listViewChoice);
    ListClicks list(form);
    measurePick(plan, "List click", list, form, references);

    showView(form.controls().paletteViewChoice);
    PalettePresses palette(form);
    measurePick(plan, "Palette press", palette, form, references);
    return 0;
}
