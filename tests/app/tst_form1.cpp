/*
 * Makes and shows a fresh Form1 for every test row, then reads it through controls() and state(),
 * or finds controls by object name as a user of the names would. Tests of focus activate the
 * window first, because an inactive window has no focus widget. Tests of leaving the program run
 * the real event loop; exec() blocks, so the click or close is queued on a zero timer beforehand
 * and happens inside the loop.
 */
#include "about/AboutBox.h"
#include "app/Form1.h"
#include "platform/PictureBox.h"
#include "platform/TextBox.h"
#include "platform/TrackBar.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

// The main window as it opens: window settings, the inventory of controls and the first screen.
class TestForm1 : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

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

private:
    // Null once a test has taken the window down itself; ui() must not be called after that.
    std::unique_ptr<Form1> m_form;
    const Form1Controls& ui() const { return m_form->controls(); }
};

void TestForm1::init() {
    m_form = std::make_unique<Form1>();
    m_form->show();
    // A failure here makes Qt Test skip the test function for this row.
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void TestForm1::cleanup() {
    // Does nothing when the test has already destroyed the window.
    m_form.reset();
}

void TestForm1::windowIsBorderlessFixedAndCentred() {
    QVERIFY(m_form->windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Тонарик ver. 2.0"));
    QCOMPARE(m_form->size(), QSize(410, 252));
    // Equal minimum and maximum are what keep the window from being resized.
    QCOMPARE(m_form->minimumSize(), QSize(410, 252));
    QCOMPARE(m_form->maximumSize(), QSize(410, 252));
    QVERIFY(!m_form->windowIcon().availableSizes().isEmpty());
    const QRect screen = m_form->screen()->availableGeometry();
    // One pixel is allowed because centres are rounded to whole pixels. On a screen 1001 wide the
    // window starts at 295 and its centre is 499, while the screen's is 500.
    QVERIFY(qAbs(m_form->frameGeometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(m_form->frameGeometry().center().y() - screen.center().y()) <= 1);
}

void TestForm1::controlsStandAtTheirPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("place"); // logical pixels inside the container
    QTest::addColumn<QString>("toolTip");

    const QString copyChoice = QStringLiteral(" Выбор для копирования в буфер обмена ");
    // The row's name is also the object name to look up, so a failure names the control at once.
    auto row = [](const char* name, const char* container, QRect place, const QString& tip) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(container) << place
                            << tip;
    };
    row("Frame1", "Form1", {6, 6, 258, 132}, {});
    row("Option4", "Frame1", {6, 15, 70, 19}, {});
    row("Option5", "Frame1", {84, 15, 76, 19}, {});
    row("Option6", "Frame1", {168, 15, 64, 19}, {});
    // Picture3, Picture2 and List1 lie almost on top of each other, so no more than one of them
    // should be visible at a time.
    row("Picture3", "Frame1", {7, 39, 244, 87},
        QStringLiteral(" Стандартный набор цветов браузера "));
    row("Picture2", "Frame1", {8, 40, 243, 86}, QStringLiteral(" Палитра цветов "));
    row("List1", "Frame1", {8, 41, 242, 82}, {});
    row("Command3", "Form1", {277, 18, 57, 19}, QStringLiteral(" Кнопка для особо одарённых "));
    row("Command1", "Form1", {340, 18, 57, 19}, {});
    row("Option1", "Form1", {274, 44, 16, 16}, copyChoice);
    row("Text5", "Form1", {291, 42, 106, 19}, QStringLiteral(" Десятичное значение цвета "));
    row("Option2", "Form1", {274, 68, 16, 16}, copyChoice);
    row("Text6", "Form1", {291, 66, 88, 19}, QStringLiteral(" Шестнадцатеричное значение цвета "));
    row("Frame2", "Form1", {380, 66, 22, 23}, {});
    // Counted from Frame2's corner at (380, 66), which puts this button at (381, 67) in the
    // window.
    row("Option7", "Frame2", {1, 1, 16, 10}, QStringLiteral(" Отображать в верхнем регистре "));
    row("Option8", "Frame2", {2, 10, 16, 10}, QStringLiteral(" Отображать в нижнем регистре "));
    row("Option3", "Form1", {274, 92, 16, 16}, copyChoice);
    row("Text7", "Form1", {291, 90, 106, 19}, QStringLiteral(" Текстовое значение цвета "));
    row("Command2", "Form1", {276, 117, 121, 20},
        QStringLiteral(" Копировать выбранное значение цвета в Буфер обмена "));
    row("Slider1", "Form1", {4, 155, 364, 17},
        QStringLiteral(" Уровень красной составляющей цвета "));
    row("Text1", "Form1", {370, 153, 25, 19},
        QStringLiteral(" Уровень яркости КРАСНОЙ составляющей цвета "));
    row("Slider2", "Form1", {4, 174, 364, 17},
        QStringLiteral(" Уровень зелёной составляющей цвета "));
    row("Text2", "Form1", {370, 171, 25, 19}, {});
    row("Slider3", "Form1", {4, 192, 364, 17},
        QStringLiteral(" Уровень синей составляющей цвета "));
    row("Text3", "Form1", {370, 189, 25, 19}, {});
    // Larger than the window: it runs from -2 to 412 across a width of 410 and down to 254 of 252,
    // so its left, right and bottom edges are cut off.
    row("Picture1", "Form1", {-2, 213, 414, 41}, {});
}

void TestForm1::controlsStandAtTheirPlaces() {
    QFETCH(QString, name);
    QFETCH(QString, container);
    QFETCH(QRect, place);
    QFETCH(QString, toolTip);

    auto* control = m_form->findChild<QWidget*>(name);
    QVERIFY(control != nullptr);
    // The places are relative to the parent, so the right parent is checked before the geometry.
    QCOMPARE(control->parentWidget()->objectName(), container);
    QCOMPARE(control->geometry(), place);
    // Rows with an empty text count too: a tooltip added to such a control fails here.
    QCOMPARE(control->toolTip(), toolTip);
}

void TestForm1::staticSettings() {
    QCOMPARE(ui().Frame1->title(), QStringLiteral("Вид отображения"));
    QCOMPARE(ui().Option4->text(), QStringLiteral("цветовой"));
    QCOMPARE(ui().Option5->text(), QStringLiteral("текстовый"));
    QCOMPARE(ui().Option6->text(), QStringLiteral("палитра"));
    QCOMPARE(ui().Command3->text(), QStringLiteral("Помощь"));
    QCOMPARE(ui().Command1->text(), QStringLiteral("Выход"));
    QCOMPARE(ui().Command2->text(), QStringLiteral("Копировать"));
    QCOMPARE(ui().Option1->text(), QStringLiteral("Option1"));
    QCOMPARE(ui().Option2->text(), QStringLiteral("Option2"));
    QCOMPARE(ui().Option3->text(), QStringLiteral("Option3"));
    QVERIFY(ui().Option7->text().isEmpty() && ui().Option8->text().isEmpty());
    QVERIFY(ui().Option7->isCheckable() && ui().Option8->isCheckable());

    struct LevelBox {
        platform::TextBox* box;
        QColor background;
    };
    for (const LevelBox& level : {LevelBox{ui().Text1, QColor(0xFF, 0x80, 0x80)},
                                  LevelBox{ui().Text2, QColor(0x80, 0xFF, 0x80)},
                                  LevelBox{ui().Text3, QColor(0x80, 0xFF, 0xFF)}}) {
        // Enough for the highest level, 255.
        QCOMPARE(level.box->maxLength(), 3);
        QCOMPARE(level.box->palette().color(QPalette::Base), level.background);
        QVERIFY(level.box->isReadOnly());
    }
    for (platform::TextBox* box : {ui().Text5, ui().Text6, ui().Text7}) {
        QVERIFY(box->isReadOnly());
        // These boxes take their ground from the window's palette and so follow the theme, unlike
        // the level boxes with their fixed colours.
        QCOMPARE(box->palette().color(QPalette::Base), m_form->palette().color(QPalette::Base));
    }
    for (platform::TrackBar* bar : {ui().Slider1, ui().Slider2, ui().Slider3}) {
        QCOMPARE(bar->orientation(), Qt::Horizontal);
        // The range is that of one colour byte, so a position can serve as a level without
        // conversion.
        QCOMPARE(bar->minimum(), 0);
        QCOMPARE(bar->maximum(), 255);
        QCOMPARE(bar->singleStep(), 1);
        QCOMPARE(bar->pageStep(), 5);
    }
}

void TestForm1::firstScreen() {
    const Form1State& state = m_form->state();
    QVERIFY(ui().Option4->isChecked());
    QVERIFY(ui().Picture3->isVisible());
    QVERIFY(!ui().Picture2->isVisible());
    QVERIFY(!ui().List1->isVisible());

    QCOMPARE(ui().Slider1->position(), 147);
    QCOMPARE(ui().Slider2->position(), 112);
    QCOMPARE(ui().Slider3->position(), 216);
    QCOMPARE(ui().Text1->text(), QStringLiteral("147"));
    QCOMPARE(ui().Text2->text(), QStringLiteral("112"));
    QCOMPARE(ui().Text3->text(), QStringLiteral("216"));
    // The decimal value has red in the lowest byte, 147 + 112 * 256 + 216 * 65536, while the
    // hexadecimal text puts red first: 93, 70, D8.
    QCOMPARE(ui().Picture1->backgroundColor(), 14184595);
    QCOMPARE(ui().Text5->text(), QStringLiteral("14184595"));
    QCOMPARE(ui().Text6->text(), QStringLiteral("#9370D8"));
    QCOMPARE(ui().Text7->text(), QStringLiteral("mediumpurple"));
    QVERIFY(ui().Option2->isChecked());
    QVERIFY(!ui().Option1->isChecked() && !ui().Option3->isChecked());
    QVERIFY(ui().Option7->isChecked());
    QVERIFY(!ui().Option8->isChecked());

    QCOMPARE(state.RedLevel, 147);
    QCOMPARE(state.GreenLevel, 112);
    QCOMPARE(state.BlueLevel, 216);
    QCOMPARE(state.CurrentColor, 14184595);
    QCOMPARE(state.HexRed, QStringLiteral("93"));
    QCOMPARE(state.HexGreen, QStringLiteral("70"));
    QCOMPARE(state.HexBlue, QStringLiteral("D8"));
    QCOMPARE(state.HexCode, QStringLiteral("#9370D8"));
    QCOMPARE(state.LastColor, 14184595);
    QCOMPARE(state.ColorName, QStringLiteral("mediumpurple"));
    // Nothing has been picked, dragged or copied yet, so the remaining fields are still at zero or
    // empty.
    QCOMPARE(state.PickedColor, 0);
    QCOMPARE(state.Dragging, 0);
    QCOMPARE(state.GrabX, 0);
    QCOMPARE(state.GrabY, 0);
    QCOMPARE(state.NewLeft, 0);
    QCOMPARE(state.NewTop, 0);
    QCOMPARE(state.CursorPos.x, 0);
    QCOMPARE(state.CursorPos.y, 0);
    QVERIFY(state.ClipText.isEmpty());
}

void TestForm1::optionGroupsAreIndependent_data() {
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QStringList>("selected");

    // The start is Option2, Option4 and Option7, one for each of the groups 1 to 3, 4 to 6 and 7
    // to 8. A click may replace only the member of its own group, here Option2 by Option1.
    QTest::newRow("copy choice") << "Option1" << QStringList{"Option1", "Option4", "Option7"};
    QTest::newRow("copy choice, name") << "Option3" << QStringList{"Option3", "Option4", "Option7"};
    QTest::newRow("view") << "Option6" << QStringList{"Option2", "Option6", "Option7"};
    QTest::newRow("letter case") << "Option8" << QStringList{"Option2", "Option4", "Option8"};
}

void TestForm1::optionGroupsAreIndependent() {
    QFETCH(QString, clicked);
    QFETCH(QStringList, selected);

    QTest::mouseClick(m_form->findChild<QAbstractButton*>(clicked), Qt::LeftButton);
    QStringList nowSelected;
    // Collects in order of number, so the expected lists must be written in ascending order.
    for (int number = 1; number <= 8; ++number) {
        const QString name = QStringLiteral("Option%1").arg(number);
        if (m_form->findChild<QAbstractButton*>(name)->isChecked())
            nowSelected << name;
    }
    QCOMPARE(nowSelected, selected);
}

void TestForm1::helpButtonHoldsTheFocusAndTabFollowsTheOrder() {
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    QCOMPARE(QApplication::focusWidget(), ui().Command3);

    // The order of the controls that take the focus; frames and picture boxes do not.
    const QStringList expected = {
        "Command3", "Slider1",  "Slider2", "Slider3", "Option1", "Option2", "Option3",
        "Command2", "Command1", "Text1",   "Text2",   "Text3",   "Text5",   "Text6",
        "Text7",    "Option4",  "Option5", "Option6", "List1",   "Option7", "Option8"};
    QStringList chain;
    QWidget* widget = ui().Command3;
    do {
        // The focus chain also holds widgets that Tab passes over, such as frames, and these are
        // left out.
        if (widget->focusPolicy() & Qt::TabFocus)
            chain << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != ui().Command3);
    QCOMPARE(chain, expected);

    // Real key presses confirm the first steps of the chain. The focus widget is asked for again
    // each time because Tab has moved it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ui().Slider1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ui().Slider2);
}

void TestForm1::spaceBarRightAfterStartOpensTheAboutBox() {
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    // The about box has no window until it is first asked for, so what appears below is the work
    // of the key.
    QCOMPARE(m_form->aboutBox().window(), nullptr);
    // Sent to whatever has the focus, which is the help button at the start; a button is clicked
    // when the space bar is released.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(m_form->aboutBox().window() != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(m_form->aboutBox().window()));
}

void TestForm1::exitButtonLeavesTheEventLoop() {
    QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);
    // The timer fires once exec() is running. The button is its context object, so the call is
    // dropped if the button is gone by then.
    QTimer::singleShot(0, ui().Command1,
                       [this] { QTest::mouseClick(ui().Command1, Qt::LeftButton); });
    // Returns only if the click really ends the loop; 0 is the exit status of a normal quit.
    QCOMPARE(QApplication::exec(), 0);
    QCOMPARE(quitting.count(), 1);
}

void TestForm1::exitEndsTheAboutBoxAsWell() {
    QTest::mouseClick(ui().Command3, Qt::LeftButton);
    // Opened before the exit, so the loop has to end although a second window is still on screen.
    QPointer<QWidget> about = m_form->aboutBox().window();
    QVERIFY(about != nullptr);
    QTimer::singleShot(0, ui().Command1,
                       [this] { QTest::mouseClick(ui().Command1, Qt::LeftButton); });
    QCOMPARE(QApplication::exec(), 0);
    // The program returns from its event loop and takes its main window down, and the about
    // box with it.
    m_form.reset();
    QVERIFY(about.isNull());
}

void TestForm1::closeRequestLeavesTheEventLoop() {
    QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);
    // The window has no title bar to close it by, so this stands for a request from the desktop or
    // the keyboard. It must end the program as the exit button does, and announce the end once.
    QTimer::singleShot(0, m_form.get(), [this] { m_form->close(); });
    QCOMPARE(QApplication::exec(), 0);
    QCOMPARE(quitting.count(), 1);
}

QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
