/*
 * Opens the main window and checks what a user meets first: the window's size and flags, where
 * each control stands, the starting colour in the readouts, the focus order, and the ways out. The
 * placement test walks the program's own layout table, so a control added there gets a row by
 * itself. Elsewhere controls are looked up by object name, which ties the rows to the names in
 * that table. The exit tests run the real event loop and must queue their click beforehand,
 * because exec() does not return until something quits it.
 */
#include "about/AboutBox.h"
#include "output/ReadoutBox.h"
#include "support/MainWindowFixture.h"
#include "support/WindowDriving.h"
#include "window/ColorStrip.h"
#include "window/LevelSlider.h"
#include "window/MainWindowLayout.h"

#include <QGroupBox>
#include <QHash>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

// The main window as it opens: window settings, every control with its place and settings, and
// the first screen.
class TestMainWindow : public MainWindowFixture {
    Q_OBJECT

private slots:
    void windowIsBorderlessFixedAndCentred();
    void controlsStandAtTheirPlaces_data();
    void controlsStandAtTheirPlaces();
    void staticSettings();
    void firstScreen();
    void optionGroupsAreIndependent_data();
    void optionGroupsAreIndependent();
    void helpButtonHoldsTheFocusAndTabFollowsTheOrder();
    void spaceBarRightAfterStartOpensTheAboutBox();
    void exitButtonLeavesTheEventLoop();
    void exitEndsTheAboutBoxAsWell();
    void closeRequestLeavesTheEventLoop();
};

// Equal minimum and maximum sizes are what keep the window from being resized; the current size
// alone would not show that.
void TestMainWindow::windowIsBorderlessFixedAndCentred() {
    QVERIFY(mainWindow().windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(mainWindow().windowTitle(), QStringLiteral("Тонарик ver. 2.0"));
    QCOMPARE(mainWindow().size(), QSize(410, 252));
    QCOMPARE(mainWindow().minimumSize(), QSize(410, 252));
    QCOMPARE(mainWindow().maximumSize(), QSize(410, 252));
    QVERIFY(!mainWindow().windowIcon().availableSizes().isEmpty());
    // QRect::center() works in whole pixels, and an even width cannot stand exactly in the middle
    // of an odd one, so one pixel of difference is allowed. In an area 1921 wide, a window of 410
    // at x = 755 has its centre at 959, while the area has 960.
    const QRect screen = mainWindow().screen()->availableGeometry();
    QVERIFY(qAbs(mainWindow().frameGeometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(mainWindow().frameGeometry().center().y() - screen.center().y()) <= 1);
}

// The column names and types must agree with the QFETCH lines of the test, which runs once for
// each row added here.
void TestMainWindow::controlsStandAtTheirPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("place"); // logical pixels inside the container
    QTest::addColumn<QString>("toolTip");

    const QString copyChoice = QStringLiteral(" Выбор для копирования в буфер обмена ");
    // QHash::value() gives an empty string for a name that is absent here, so the test also fails
    // when a control outside this table has a tooltip.
    const QHash<QString, QString> toolTips = {
        {"swatchView", QStringLiteral(" Стандартный набор цветов браузера ")},
        {"paletteView", QStringLiteral(" Палитра цветов ")},
        {"helpButton", QStringLiteral(" Кнопка для особо одарённых ")},
        {"copyDecimalChoice", copyChoice},
        {"decimalBox", QStringLiteral(" Десятичное значение цвета ")},
        {"copyHexChoice", copyChoice},
        {"hexBox", QStringLiteral(" Шестнадцатеричное значение цвета ")},
        {"upperCaseButton", QStringLiteral(" Отображать в верхнем регистре ")},
        {"lowerCaseButton", QStringLiteral(" Отображать в нижнем регистре ")},
        {"copyNameChoice", copyChoice},
        {"nameBox", QStringLiteral(" Текстовое значение цвета ")},
        {"copyButton", QStringLiteral(" Копировать выбранное значение цвета в Буфер обмена ")},
        {"redTrackBar", QStringLiteral(" Уровень красной составляющей цвета ")},
        {"redLevelBox", QStringLiteral(" Уровень яркости КРАСНОЙ составляющей цвета ")},
        {"greenTrackBar", QStringLiteral(" Уровень зелёной составляющей цвета ")},
        {"blueTrackBar", QStringLiteral(" Уровень синей составляющей цвета ")},
        {"colorStrip", QStringLiteral(" Пипетка: протяните к любому цвету на экране или щёлкните "
                                      "и укажите его (Ctrl+Shift+C) ")},
    };
    // Every control of the layout; the rest have no tooltip.
    for (const layout::Control& control : layout::kControls) {
        // The object name serves both as the row's label and as the key for the tooltip. The
        // container's name is built from pointer and length, so it need not end in a zero byte.
        const QString name = objectNameOf(control);
        QTest::newRow(qPrintable(name))
            << name
            << QString::fromLatin1(control.container.data(), qsizetype(control.container.size()))
            << twips::toPixels(control.place) << toolTips.value(name);
    }
}

void TestMainWindow::controlsStandAtTheirPlaces() {
    QFETCH(QString, name);
    QFETCH(QString, container);
    QFETCH(QRect, place);
    QFETCH(QString, toolTip);

    // The list is made when it is first shown.
    if (name == QLatin1String("nameList"))
        QTest::mouseClick(ui().listViewChoice, Qt::LeftButton);
    // findChild() searches the whole tree below the window and gives null for an unknown name,
    // hence the check before use. The parent is compared as well, because geometry() counts from
    // the parent's corner: the right numbers in the wrong frame would be a wrong place.
    auto* control = mainWindow().findChild<QWidget*>(name);
    QVERIFY(control != nullptr);
    QCOMPARE(control->parentWidget()->objectName(), container);
    QCOMPARE(control->geometry(), place);
    QCOMPARE(control->toolTip(), toolTip);
}

void TestMainWindow::staticSettings() {
    QCOMPARE(ui().viewFrame->title(), QStringLiteral("Вид отображения"));
    QCOMPARE(ui().swatchViewChoice->text(), QStringLiteral("цветовой"));
    QCOMPARE(ui().listViewChoice->text(), QStringLiteral("текстовый"));
    QCOMPARE(ui().paletteViewChoice->text(), QStringLiteral("палитра"));
    QCOMPARE(ui().helpButton->text(), QStringLiteral("Помощь"));
    QCOMPARE(ui().exitButton->text(), QStringLiteral("Выход"));
    QCOMPARE(ui().copyButton->text(), QStringLiteral("Копировать"));
    QCOMPARE(ui().copyDecimalChoice->text(), QStringLiteral("Option1"));
    QCOMPARE(ui().copyHexChoice->text(), QStringLiteral("Option2"));
    QCOMPARE(ui().copyNameChoice->text(), QStringLiteral("Option3"));
    // The case buttons carry no text; being checkable is what lets them show which letter case is
    // in force.
    QVERIFY(ui().upperCaseButton->text().isEmpty() && ui().lowerCaseButton->text().isEmpty());
    QVERIFY(ui().upperCaseButton->isCheckable() && ui().lowerCaseButton->isCheckable());

    struct LevelBox {
        output::ReadoutBox* box = nullptr;
        QColor background;
    };
    for (const LevelBox& level : {LevelBox{ui().redLevelBox, QColor(0xFF, 0x80, 0x80)},
                                  LevelBox{ui().greenLevelBox, QColor(0x80, 0xFF, 0x80)},
                                  LevelBox{ui().blueLevelBox, QColor(0x80, 0xFF, 0xFF)}}) {
        // Three characters are enough for a level, since the highest is 255.
        QCOMPARE(level.box->maxLength(), 3);
        QCOMPARE(level.box->palette().color(QPalette::Base), level.background);
        QVERIFY(level.box->isReadOnly());
    }
    // The colour readouts keep the window's ordinary field colour, unlike the tinted level boxes.
    // Comparing with the window's palette instead of a fixed colour lets the test hold under
    // different desktop themes.
    for (output::ReadoutBox* box : {ui().decimalBox, ui().hexBox, ui().nameBox}) {
        QVERIFY(box->isReadOnly());
        QCOMPARE(box->palette().color(QPalette::Base),
                 mainWindow().palette().color(QPalette::Base));
    }
    // Each bar covers one colour byte, 0 to 255, and a single step of 1 lets the arrow keys reach
    // every level.
    for (LevelSlider* bar : {ui().redTrackBar, ui().greenTrackBar, ui().blueTrackBar}) {
        QCOMPARE(bar->orientation(), Qt::Horizontal);
        QCOMPARE(bar->minimum(), 0);
        QCOMPARE(bar->maximum(), 255);
        QCOMPARE(bar->singleStep(), 1);
        QCOMPARE(bar->pageStep(), 5);
    }
}

// isVisible() is true only when the window itself is shown too, so this test needs the window on
// screen before it starts.
void TestMainWindow::firstScreen() {
    QVERIFY(ui().swatchViewChoice->isChecked());
    QVERIFY(ui().swatchView->isVisible());
    QVERIFY(!ui().paletteView->isVisible());
    // The list may not exist yet, so the null check has to come first.
    QVERIFY(ui().nameList == nullptr || !ui().nameList->isVisible());

    QCOMPARE(ui().redTrackBar->sliderPosition(), 147);
    QCOMPARE(ui().greenTrackBar->sliderPosition(), 112);
    QCOMPARE(ui().blueTrackBar->sliderPosition(), 216);
    QCOMPARE(ui().redLevelBox->text(), QStringLiteral("147"));
    QCOMPARE(ui().greenLevelBox->text(), QStringLiteral("112"));
    QCOMPARE(ui().blueLevelBox->text(), QStringLiteral("216"));
    // The colour number keeps red in the lowest byte, then green, then blue: 147 + 256 * 112 +
    // 65536 * 216 = 14184595. The hex code is written the other way round, red first: 93, 70, D8.
    QCOMPARE(ui().colorStrip->color(), 14184595);
    QCOMPARE(ui().decimalBox->text(), QStringLiteral("14184595"));
    QCOMPARE(ui().hexBox->text(), QStringLiteral("#9370D8"));
    QCOMPARE(ui().nameBox->text(), QStringLiteral("mediumpurple"));
    QVERIFY(ui().copyHexChoice->isChecked());
    QVERIFY(!ui().copyDecimalChoice->isChecked() && !ui().copyNameChoice->isChecked());
    QVERIFY(ui().upperCaseButton->isChecked());
    QVERIFY(!ui().lowerCaseButton->isChecked());

    const ShownColor& shown = mainWindow().shownColor();
    QCOMPARE(shown.value(), 14184595);
    QCOMPARE(shown.letterCase(), color::LetterCase::Upper);
    QCOMPARE(shown.name(), QStringLiteral("mediumpurple"));
    QVERIFY(!mainWindow().drag().dragging());
}

// A row names one click and the button that must then be checked in each of the three groups: the
// clicked one in its own group, the starting choice in the other two. A click on lowerCaseButton,
// for example, has to leave copyHexChoice and swatchViewChoice as they were.
void TestMainWindow::optionGroupsAreIndependent_data() {
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QStringList>("selected");

    QTest::newRow("copy choice") << "copyDecimalChoice"
                                 << QStringList{"copyDecimalChoice", "swatchViewChoice",
                                                "upperCaseButton"};
    QTest::newRow("copy choice, name")
        << "copyNameChoice" << QStringList{"copyNameChoice", "swatchViewChoice", "upperCaseButton"};
    QTest::newRow("view") << "paletteViewChoice"
                          << QStringList{"copyHexChoice", "paletteViewChoice", "upperCaseButton"};
    QTest::newRow("letter case") << "lowerCaseButton"
                                 << QStringList{"copyHexChoice", "swatchViewChoice",
                                                "lowerCaseButton"};
}

void TestMainWindow::optionGroupsAreIndependent() {
    QFETCH(QString, clicked);
    QFETCH(QStringList, selected);

    QTest::mouseClick(mainWindow().findChild<QAbstractButton*>(clicked), Qt::LeftButton);
    // Every option button of the window, in the order of the layout table.
    const QStringList buttons = {"swatchViewChoice",  "listViewChoice", "paletteViewChoice",
                                 "copyDecimalChoice", "copyHexChoice",  "upperCaseButton",
                                 "lowerCaseButton",   "copyNameChoice"};
    QStringList nowSelected;
    for (const QString& name : buttons)
        if (mainWindow().findChild<QAbstractButton*>(name)->isChecked())
            nowSelected << name;
    // The rows list their buttons in a different order from the loop, so both lists are sorted;
    // only the set of checked buttons matters. A group with two checked buttons, or none, makes
    // the lists differ.
    nowSelected.sort();
    selected.sort();
    QCOMPARE(nowSelected, selected);
}

namespace {

// The names of the controls that take the focus, once round the chain from the first. (Of the
// buttons of a group, Tab stops at the selected one only; the rest take the focus from a click.)
QStringList focusChain(QWidget* first) {
    // nextInFocusChain() runs in a ring, so coming back to the start ends the walk. The body runs
    // before the test because the first widget belongs in the result too. Hidden widgets are part
    // of the ring, which is why views that are not shown appear in it.
    QStringList chain;
    QWidget* widget = first;
    do {
        if (widget->focusPolicy() != Qt::NoFocus)
            chain << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != first);
    return chain;
}

} // namespace

void TestMainWindow::helpButtonHoldsTheFocusAndTabFollowsTheOrder() {
    // focusWidget() is null while no window of the program is active, so activation has to be
    // waited for.
    mainWindow().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&mainWindow()));
    QCOMPARE(QApplication::focusWidget(), ui().helpButton);

    // The order of the controls that take the focus; frames and the colour strip do not. The
    // palette and the swatches take it while shown. The list takes its place in the order once
    // it has been made, when it is first shown.
    QStringList expected = {
        "helpButton",        "redTrackBar",      "greenTrackBar",  "blueTrackBar",
        "copyDecimalChoice", "copyHexChoice",    "copyNameChoice", "copyButton",
        "exitButton",        "paletteView",      "redLevelBox",    "greenLevelBox",
        "blueLevelBox",      "decimalBox",       "hexBox",         "nameBox",
        "swatchView",        "swatchViewChoice", "listViewChoice", "paletteViewChoice",
        "upperCaseButton",   "lowerCaseButton"};
    QCOMPARE(focusChain(ui().helpButton), expected);
    // Showing the list once creates it; going back to the swatches hides it again, but it keeps
    // its place in the chain, just before upperCaseButton.
    QTest::mouseClick(ui().listViewChoice, Qt::LeftButton);
    QTest::mouseClick(ui().swatchViewChoice, Qt::LeftButton);
    expected.insert(expected.indexOf("upperCaseButton"), "nameList");
    QCOMPARE(focusChain(ui().helpButton), expected);

    // The clicks above may have moved the focus, so it is put back before Tab is tried. Each key
    // goes to the widget that holds the focus at that moment.
    ui().helpButton->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ui().redTrackBar);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ui().greenTrackBar);
}

void TestMainWindow::spaceBarRightAfterStartOpensTheAboutBox() {
    mainWindow().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&mainWindow()));
    // The about box has no window until it is first asked for. Checking this beforehand shows that
    // the space bar opened it.
    QCOMPARE(mainWindow().aboutBox().window(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(mainWindow().aboutBox().window() != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(mainWindow().aboutBox().window()));
}

void TestMainWindow::exitButtonLeavesTheEventLoop() {
    QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);
    // The click is queued with a zero timer and delivered once exec() runs. Clicking before exec()
    // would ask a loop to quit that has not started, and exec() would then wait on.
    QTimer::singleShot(0, ui().exitButton,
                       [this] { QTest::mouseClick(ui().exitButton, Qt::LeftButton); });
    QCOMPARE(QApplication::exec(), 0);
    QCOMPARE(quitting.count(), 1);
}

void TestMainWindow::exitEndsTheAboutBoxAsWell() {
    QTest::mouseClick(ui().helpButton, Qt::LeftButton);
    // QPointer turns null when its widget is destroyed, so it can still be asked after the window
    // is gone, where a plain pointer would dangle.
    QPointer<QWidget> about = mainWindow().aboutBox().window();
    QVERIFY(about != nullptr);
    QTimer::singleShot(0, ui().exitButton,
                       [this] { QTest::mouseClick(ui().exitButton, Qt::LeftButton); });
    QCOMPARE(QApplication::exec(), 0);
    // The program returns from its event loop and takes its main window down, and the about
    // box with it.
    destroyMainWindow();
    QVERIFY(about.isNull());
}

void TestMainWindow::closeRequestLeavesTheEventLoop() {
    QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);
    // The window is the timer's context object, so the call is dropped if the window is destroyed
    // first. The loop must end with code 0 and announce quitting exactly once.
    QTimer::singleShot(0, &mainWindow(), [this] { mainWindow().close(); });
    QCOMPARE(QApplication::exec(), 0);
    QCOMPARE(quitting.count(), 1);
}

// The macro supplies main() with the application object that widgets need. The class with Q_OBJECT
// stands in a .cpp file, so its generated .moc has to be included after it.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
