// Times the opening of the "copy as" menu, from a right-click on «Копировать» to the menu painted
// on the screen, against a QMenu of as many plain entries opened in the same way from a button of
// a window beside the main window. The first opening makes the menu; each later one fills it
// again from the colour on show, and works out the nearest name where the colour has none.
//
// Usage: tonarik_bench_menu [--quick]
#include "MenuOpening.h"
#include "PlainMenuWindow.h"
#include "color/ColorForms.h"
#include "common/ResultRow.h"
#include "common/Rounds.h"
#include "output/ReadoutBox.h"
#include "window/LevelSlider.h"
#include "window/MainWindow.h"

#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

constexpr double kMillisecondsPerSecond = 1e3;
constexpr double kGoalMs = 5;
constexpr auto kFormCount = int(color::kColorForms.size());

// One opening per round, so that each round can leave the menus as the next one needs them.
const bench::RoundPlan kPlan{21, 1};
const bench::RoundPlan kQuickPlan{3, 1};

[[noreturn]] void fail(const std::string& what, const char* why) {
    std::fprintf(stderr, "tonarik_bench_menu: %s: %s\n", what.c_str(), why);
    std::exit(1);
}

QMenu* copyAsMenuOf(const MainWindow& form) {
    return form.findChild<QMenu*>(QStringLiteral("copyAsMenu"));
}

// The main window as the program makes it, made anew where a figure needs a menu never opened.
class Form {
public:
    Form() { renew(); }
    MainWindow& operator*() const { return *m_window; }

    void renew() {
        m_window.reset();
        m_window = std::make_unique<MainWindow>();
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            fail("start", "the main window was not shown");
    }

private:
    std::unique_ptr<MainWindow> m_window;
};

// An opening that must have painted a menu, with the figure it is timed for.
struct CheckedOpening {
    MenuOpening& opening;
    std::string what;

    void operator()() {
        opening();
        if (!opening.painted())
            fail(what, "no menu painted after the right-click");
    }
};

// The copy-as menu open now shows the colour on show: every form, and the nearest name first
// where the colour has none.
void checkShown(const MainWindow& form, const std::string& what) {
    closeMenus();
    MenuOpening opening([&form]() -> QWidget* { return form.controls().copyButton; });
    opening();
    const QMenu* menu = copyAsMenuOf(form);
    const bool named = !form.controls().nameBox->text().isEmpty();
    const QString decimal = form.controls().decimalBox->text();
    const bool shown = opening.painted() && menu != nullptr && menu->isVisible() &&
                       menu->actions().size() == (named ? kFormCount : kFormCount + 1) &&
                       menu->actions().at(named ? 0 : 2)->text().endsWith(decimal);
    closeMenus();
    if (!shown)
        fail(what, "the menu did not show the colour on show");
}

void printRow(const std::string& what, const std::string& reference, const bench::RoundPlan& plan,
              const bench::Comparison& times) {
    const double ms = times.subject * kMillisecondsPerSecond;
    bench::print({what + " (median of " + std::to_string(plan.rounds) + ")",
                  bench::withUnit(ms, 2, "ms"), reference,
                  bench::withUnit(times.reference * kMillisecondsPerSecond, 2, "ms"), times.ratio(),
                  "<= " + bench::withUnit(kGoalMs, 0, "ms"), bench::verdictOf(ms <= kGoalMs)});
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
    const bench::RoundPlan& plan = quick ? kQuickPlan : kPlan;

    Form form;
    PlainMenuWindow plain(kFormCount);
    plain.show();
    if (!QTest::qWaitForWindowExposed(&plain))
        fail("start", "the reference window was not shown");
    MenuOpening copyAs([&form]() -> QWidget* { return (*form).controls().copyButton; });
    MenuOpening plainOpening([&plain]() -> QWidget* { return plain.button(); });

    // The first opening: the copy-as menu of a main window that has never opened it, against a
    // QMenu made at the click.
    const std::string first = "Copy-as menu, first opening: right-click to painted";
    checkShown(*form, first);
    form.renew();
    CheckedOpening firstOpening{copyAs, first};
    CheckedOpening plainFirst{plainOpening, first + ", reference"};
    const bench::Comparison firstTimes =
        bench::compareInRounds(plan, firstOpening, plainFirst, [&] {
            closeMenus();
            if (copyAsMenuOf(*form) != nullptr)
                form.renew();
            plain.forgetMenu();
        });
    printRow(first, "plain QMenu of " + std::to_string(kFormCount) + ", made at the click", plan,
             firstTimes);

    // Later openings, against the QMenu kept from its first.
    const std::string later = "Copy-as menu, later openings";
    CheckedOpening laterOpening{copyAs, later};
    CheckedOpening plainLater{plainOpening, later + ", reference"};
    printRow(later, "plain QMenu of " + std::to_string(kFormCount) + ", made before", plan,
             bench::compareInRounds(plan, laterOpening, plainLater, closeMenus));

    // A colour without a name: the nearest name is worked out at every opening, and comes first.
    const std::string unnamed = "Copy-as menu on a colour without a name, later openings";
    (*form).controls().redTrackBar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    if (!(*form).controls().nameBox->text().isEmpty())
        fail(unnamed, "the colour on show has a name");
    checkShown(*form, unnamed);
    PlainMenuWindow plainLonger(kFormCount + 1);
    plainLonger.show();
    if (!QTest::qWaitForWindowExposed(&plainLonger))
        fail("start", "the reference window was not shown");
    MenuOpening plainLongerOpening([&plainLonger]() -> QWidget* { return plainLonger.button(); });
    CheckedOpening unnamedOpening{copyAs, unnamed};
    CheckedOpening plainUnnamed{plainLongerOpening, unnamed + ", reference"};
    printRow(unnamed, "plain QMenu of " + std::to_string(kFormCount + 1) + ", made before", plan,
             bench::compareInRounds(plan, unnamedOpening, plainUnnamed, closeMenus));
    return 0;
}
