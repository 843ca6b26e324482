// Times the opening of the "copy as" menu, from a right-click on «Копировать» to the menu painted
// on the screen, against a QMenu of as many plain entries opened in the same way from a button of
// a window beside the main window. The first opening makes the menu; each later one fills it
// again from the colour on show, and works out the nearest name where the colour has none. The
// menu is timed once more with as many colours shown since start as it keeps, each entry with a
// swatch and a contrast ratio.
//
// Usage: tonarik_bench_menu [--quick]
#include "MenuOpening.h"
#include "PlainMenuWindow.h"
#include "color/ColorForms.h"
#include "common/ResultRow.h"
#include "common/Rounds.h"
#include "driving/WindowMouse.h"
#include "output/OutputTexts.h"
#include "output/ReadoutBox.h"
#include "pickers/SwatchGrid.h"
#include "window/LevelSlider.h"
#include "window/MainWindow.h"
#include "window/RecentColors.h"

#include <QApplication>
#include <QDeadlineTimer>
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
constexpr int kPatienceMilliseconds = 5000;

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

// Whether the menu shows an entry whose text begins with the given text and ends with the other.
bool showsEntry(const QMenu& menu, const QString& begins, const QString& ends) {
    for (const QAction* entry : menu.actions())
        if (entry->text().startsWith(begins) && entry->text().endsWith(ends))
            return true;
    return false;
}

// The copy-as menu open now shows the colour on show, in its decimal form, and the newest of the
// colours shown since start; the number of its entries, separators and titles counted, is what
// a plain menu set against it holds.
int checkShown(const MainWindow& form, const std::string& what) {
    closeMenus();
    MenuOpening opening([&form]() -> QWidget* { return form.controls().copyButton; });
    opening();
    const QMenu* menu = copyAsMenuOf(form);
    const QString decimal = form.controls().decimalBox->text();
    const QString newest = QString::fromLatin1(color::hexCode(form.recentColors().colors().front(),
                                                              form.shownColor().letterCase())) +
                           QLatin1Char('\t');
    const bool shown =
        opening.painted() && menu != nullptr && menu->isVisible() &&
        showsEntry(*menu, output::texts::formLabel(color::ColorForm::Decimal), decimal) &&
        showsEntry(*menu, newest, QString());
    const int entries = shown ? int(menu->actions().size()) : 0;
    closeMenus();
    if (!shown)
        fail(what, "the menu did not show the colour on show");
    return entries;
}

// Runs the event loop until the colour on show has come first among the recent ones, as a move
// of the track bars does once it rests, so that the menu's entries stay as they are through the
// rounds.
void letTheColourRest(const MainWindow& form, const std::string& what) {
    const QDeadlineTimer patience(kPatienceMilliseconds);
    while (form.recentColors().colors().front() != form.shownColor().value()) {
        if (patience.hasExpired())
            fail(what, "the colour on show never came among the recent ones");
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

// Picks as many swatches as the window keeps recent colours, each with a click through the
// window, so that the menu offers a full list of them.
void fillRecentColors(MainWindow& form, const std::string& what) {
    pickers::SwatchGrid* grid = form.controls().swatchView;
    for (int number = 1; number <= RecentColors::kLimit; ++number)
        clickThroughWindow(grid, grid->contentsRect().topLeft() +
                                     pickers::SwatchGrid::areaRect(number * 11).center());
    QCoreApplication::processEvents();
    if (form.recentColors().colors().size() != RecentColors::kLimit)
        fail(what, "the swatches picked did not fill the recent colours");
}

// A plain menu window of so many entries, shown, with its opening.
struct PlainReference {
    explicit PlainReference(int entries)
        : window(entries)
        , opening([this]() -> QWidget* { return window.button(); }) {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            fail("start", "the reference window was not shown");
    }

    std::string name(const char* made) const {
        return "plain QMenu of " + std::to_string(window.entries()) + ", made " + made;
    }

    PlainMenuWindow window;
    MenuOpening opening;
};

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
    MenuOpening copyAs([&form]() -> QWidget* { return (*form).controls().copyButton; });

    // The first opening: the copy-as menu of a main window that has never opened it, against a
    // QMenu made at the click.
    const std::string first = "Copy-as menu, first opening: right-click to painted";
    PlainReference plain(checkShown(*form, first));
    form.renew();
    CheckedOpening firstOpening{copyAs, first};
    CheckedOpening plainFirst{plain.opening, first + ", reference"};
    const bench::Comparison firstTimes =
        bench::compareInRounds(plan, firstOpening, plainFirst, [&] {
            closeMenus();
            if (copyAsMenuOf(*form) != nullptr)
                form.renew();
            plain.window.forgetMenu();
        });
    printRow(first, plain.name("at the click"), plan, firstTimes);

    // Later openings, against the QMenu kept from its first.
    const std::string later = "Copy-as menu, later openings";
    CheckedOpening laterOpening{copyAs, later};
    CheckedOpening plainLater{plain.opening, later + ", reference"};
    printRow(later, plain.name("before"), plan,
             bench::compareInRounds(plan, laterOpening, plainLater, closeMenus));

    // A colour without a name: the nearest name is worked out at every opening, and comes first.
    const std::string unnamed = "Copy-as menu on a colour without a name, later openings";
    (*form).controls().redTrackBar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    if (!(*form).controls().nameBox->text().isEmpty())
        fail(unnamed, "the colour on show has a name");
    letTheColourRest(*form, unnamed);
    PlainReference plainUnnamed(checkShown(*form, unnamed));
    CheckedOpening unnamedOpening{copyAs, unnamed};
    CheckedOpening plainUnnamedOpening{plainUnnamed.opening, unnamed + ", reference"};
    printRow(unnamed, plainUnnamed.name("before"), plan,
             bench::compareInRounds(plan, unnamedOpening, plainUnnamedOpening, closeMenus));

    // As many recent colours as the window keeps, each with its swatch and contrast: at the
    // first opening, which makes their swatches with the menu, and at later ones.
    const std::string full = "Copy-as menu with " + std::to_string(RecentColors::kLimit) +
                             " recent colours, first opening";
    form.renew();
    fillRecentColors(*form, full);
    PlainReference plainFull(checkShown(*form, full));
    form.renew();
    fillRecentColors(*form, full);
    CheckedOpening fullFirst{copyAs, full};
    CheckedOpening plainFullFirst{plainFull.opening, full + ", reference"};
    printRow(full, plainFull.name("at the click"), plan,
             bench::compareInRounds(plan, fullFirst, plainFullFirst, [&] {
                 closeMenus();
                 if (copyAsMenuOf(*form) != nullptr) {
                     form.renew();
                     fillRecentColors(*form, full);
                 }
                 plainFull.window.forgetMenu();
             }));

    const std::string fullLater = "Copy-as menu with " + std::to_string(RecentColors::kLimit) +
                                  " recent colours, later openings";
    CheckedOpening fullLaterOpening{copyAs, fullLater};
    CheckedOpening plainFullLater{plainFull.opening, fullLater + ", reference"};
    printRow(fullLater, plainFull.name("before"), plan,
             bench::compareInRounds(plan, fullLaterOpening, plainFullLater, closeMenus));
    return 0;
}
