#include "output/OutputTexts.h"
#include "support/MainWindowFixture.h"
#include "support/TimerDriving.h"
#include "support/WindowDriving.h"
#include "window/MainWindowShortcuts.h"
#include "window/RecentColors.h"

#include <QClipboard>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QToolTip>

using namespace driving;

// The colours shown since start in the main window: every way of picking puts a colour among
// them, a move of the track bars counts once it has ended, the "copy as" menu offers them, and
// choosing one shows that colour again as a pick does.
class TestRecentWiring : public MainWindowFixture {
    Q_OBJECT

private slots:
    void init();

    void theStartColourIsInAndNoMenuIsMade();
    void everyWayOfPickingCounts_data();
    void everyWayOfPickingCounts();
    void aDragOfAThumbCountsOnceLetGo();
    void keysAndClicksOnTheChannelCountOnceTheyRest_data();
    void keysAndClicksOnTheChannelCountOnceTheyRest();
    void theMenuOffersThemInTheCaseChosen();
    void choosingOneShowsItAgain_data();
    void choosingOneShowsItAgain();

private:
    QList<color::ColorValue> recent() const { return mainWindow().recentColors().colors(); }
    QMenu* menu() const { return mainWindow().findChild<QMenu*>(QStringLiteral("copyAsMenu")); }
    QMenu* openMenu();
    // The hex codes of the menu's recent colours, as their entries begin.
    QStringList codesInMenu() const;
    // Moves the red track bar one step up, and waits until the move has counted.
    void stepRedAndRest();
};

namespace {
constexpr color::ColorValue kStart = 14184595;
constexpr int kRedSwatch = 12;
constexpr int kLateSwatch = 100;
} // namespace

void TestRecentWiring::init() {
    MainWindowFixture::init();
    mainWindow().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&mainWindow()));
    QToolTip::hideText();
}

QMenu* TestRecentWiring::openMenu() {
    clickAt(ui().copyButton, ui().copyButton->rect().center(), Qt::RightButton);
    if (menu() == nullptr || !QTest::qWaitForWindowExposed(menu()))
        return nullptr;
    return menu();
}

QStringList TestRecentWiring::codesInMenu() const {
    const QList<QAction*> entries = menu()->actions();
    const QString title = output::texts::translated(output::texts::kRecentColors);
    QStringList codes;
    bool after = false;
    for (const QAction* entry : entries) {
        if (after)
            codes << entry->text().section(QLatin1Char('\t'), 0, 0);
        after = after || (entry->isSeparator() && entry->text() == title);
    }
    return codes;
}

void TestRecentWiring::stepRedAndRest() {
    const int before = int(recent().size());
    QTest::keyClick(ui().redTrackBar, Qt::Key_Right);
    QTRY_COMPARE(recent().size(), before + 1);
}

// The colour the window opens on is in from the start, and nothing of the menu is made for it.
void TestRecentWiring::theStartColourIsInAndNoMenuIsMade() {
    QCOMPARE(recent(), QList<color::ColorValue>{kStart});
    QCOMPARE(mainWindow().findChildren<QMenu*>().size(), 0);
}

void TestRecentWiring::everyWayOfPickingCounts_data() {
    QTest::addColumn<QString>("way");
    for (const char* way : {"swatch", "list", "palette", "eyedropper", "paste"})
        QTest::newRow(way) << way;
}

void TestRecentWiring::everyWayOfPickingCounts() {
    QFETCH(QString, way);

    QSignalSpy changed(&mainWindow().recentColors(), &RecentColors::changed);
    if (way == QLatin1String("swatch")) {
        clickSwatch(ui().swatchView, kRedSwatch);
    } else if (way == QLatin1String("list")) {
        pickFromList(0);
    } else if (way == QLatin1String("palette")) {
        QTest::mouseClick(ui().paletteViewChoice, Qt::LeftButton);
        clickAt(ui().paletteView, inDrawingArea(ui().paletteView, QPoint(40, 38)));
    } else if (way == QLatin1String("eyedropper")) {
        QCursor::setPos(ui().swatchView->mapToGlobal(swatchMiddle(ui().swatchView, kLateSwatch)));
        QTest::keyClick(mainWindow().windowHandle(), shortcuts::kEyedropperKey.key(),
                        shortcuts::kEyedropperKey.keyboardModifiers());
        QTest::keyClick(ui().colorStrip, Qt::Key_Return);
    } else {
        QGuiApplication::clipboard()->setText(QStringLiteral("#1E90FF"));
        QTest::keyClick(mainWindow().windowHandle(), Qt::Key_V, Qt::ControlModifier);
    }
    const color::ColorValue shown = mainWindow().shownColor().value();
    QVERIFY(shown != kStart);
    // At once, with no rest to wait for.
    QCOMPARE(recent(), (QList<color::ColorValue>{shown, kStart}));
    QCOMPARE(changed.count(), 1);
}

// A thumb dragged through many levels, resting on the way, counts once, at its release.
void TestRecentWiring::aDragOfAThumbCountsOnceLetGo() {
    LevelSlider* red = ui().redTrackBar;
    const QPoint start = thumbAt(red, red->sliderPosition()).center();
    pressAt(red, start);
    QVERIFY(red->isSliderDown());
    for (int step = 1; step <= 3; ++step)
        moveTo(red, start - QPoint(10 * step, 0));
    runTimersDueWithin(RecentColors::kRest);
    for (int step = 4; step <= 6; ++step)
        moveTo(red, start - QPoint(10 * step, 0));
    QCOMPARE(recent(), QList<color::ColorValue>{kStart});
    releaseAt(red, start - QPoint(60, 0));
    QVERIFY(red->sliderPosition() < 147 - 30);
    const color::ColorValue dragged = mainWindow().shownColor().value();
    QCOMPARE(recent(), (QList<color::ColorValue>{dragged, kStart}));
    runTimersDueWithin(RecentColors::kRest);
    QCOMPARE(recent(), (QList<color::ColorValue>{dragged, kStart}));
}

void TestRecentWiring::keysAndClicksOnTheChannelCountOnceTheyRest_data() {
    QTest::addColumn<QString>("gesture");
    QTest::newRow("arrow and page keys") << "keys";
    QTest::newRow("clicks on the channel") << "clicks";
}

void TestRecentWiring::keysAndClicksOnTheChannelCountOnceTheyRest() {
    QFETCH(QString, gesture);

    LevelSlider* green = ui().greenTrackBar;
    QSignalSpy changed(&mainWindow().recentColors(), &RecentColors::changed);
    for (int move = 0; move < 3; ++move) {
        if (gesture == QLatin1String("keys")) {
            QTest::keyClick(green, move == 1 ? Qt::Key_PageUp : Qt::Key_Right);
        } else {
            const QRect thumb = thumbAt(green, green->sliderPosition());
            clickAt(green, QPoint(thumb.right() + 20, thumb.center().y()));
        }
    }
    const color::ColorValue moved = mainWindow().shownColor().value();
    QVERIFY(color::greenOf(moved) > 112 + 3);
    QCOMPARE(recent(), QList<color::ColorValue>{kStart});
    QTRY_COMPARE(recent(), (QList<color::ColorValue>{moved, kStart}));
    QCOMPARE(changed.count(), 1);
}

void TestRecentWiring::theMenuOffersThemInTheCaseChosen() {
    clickSwatch(ui().swatchView, kRedSwatch);
    const QString red = ui().hexBox->text();
    clickSwatch(ui().swatchView, kLateSwatch);
    const QString late = ui().hexBox->text();
    QVERIFY(openMenu() != nullptr);
    QCOMPARE(codesInMenu(), (QStringList{late, red, QStringLiteral("#9370D8")}));
    QTest::keyClick(menu()->windowHandle(), Qt::Key_Escape);
    QTRY_VERIFY(!menu()->isVisible());

    // A new letter case is no new colour, and the menu writes the codes in it.
    QTest::mouseClick(ui().lowerCaseButton, Qt::LeftButton);
    QCOMPARE(recent().size(), 3);
    QVERIFY(openMenu() != nullptr);
    QCOMPARE(codesInMenu(),
             (QStringList{late.toLower(), red.toLower(), QStringLiteral("#9370d8")}));
}

void TestRecentWiring::choosingOneShowsItAgain_data() {
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<int>("entry"); // among the recent colours, newest first
    QTest::newRow("a colour without a name, by a click") << "click" << 1;
    QTest::newRow("a colour without a name, by the keys") << "keys" << 1;
    QTest::newRow("the start colour, with its name, by the keys") << "keys" << 2;
}

// After the start colour, a track bar's step (a colour without a name) and a swatch: the colour
// chosen is shown again exactly, every readout, the strip, the track bars and the name, and moves
// to the front.
void TestRecentWiring::choosingOneShowsItAgain() {
    QFETCH(QString, gesture);
    QFETCH(int, entry);

    stepRedAndRest();
    const color::ColorValue stepped = kStart + 1;
    QCOMPARE(recent().front(), stepped);
    clickSwatch(ui().swatchView, kLateSwatch);
    const QList<color::ColorValue> before = recent();
    QCOMPARE(before.size(), 3);
    const color::ColorValue chosen = before[entry];

    QMenu* opened = openMenu();
    QVERIFY(opened != nullptr);
    if (gesture == QLatin1String("click")) {
        QAction* target = opened->actions().at(opened->actions().size() - 3 + entry);
        QTest::mouseClick(opened->windowHandle(), Qt::LeftButton, {},
                          opened->actionGeometry(target).center());
    } else {
        // With no entry active, Up goes to the last, the oldest colour.
        for (int up = 0; up < 3 - entry; ++up)
            QTest::keyClick(opened->windowHandle(), Qt::Key_Up);
        QTest::keyClick(opened->windowHandle(), Qt::Key_Return);
    }
    QTRY_VERIFY(!opened->isVisible());
    compareShownColor(chosen);
    QCOMPARE(ui().nameBox->text(), chosen == kStart ? QStringLiteral("mediumpurple") : QString());
    QList<color::ColorValue> after = before;
    after.move(entry, 0);
    QCOMPARE(recent(), after);
}

QTEST_MAIN(TestRecentWiring)
#include "tst_recentwiring.moc"
