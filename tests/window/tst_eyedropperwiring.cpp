#include "pickers/Eyedropper.h"
#include "pickers/Loupe.h"
#include "pickers/SwatchGrid.h"
#include "support/MainWindowFixture.h"
#include "support/WindowDriving.h"
#include "window/MainWindowLayout.h"
#include "window/MainWindowShortcuts.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QToolTip>

using namespace driving;

// The eyedropper in the main window: its shortcut, the strip that shows the colour under the
// pointer while picking, the pick that reaches every readout, the loupe's hex code in the case
// the window shows, and the note where the screen cannot be read. The eyedropper's own
// gestures are tested on a widget of their own.
//
// Qt's offscreen screen gives a picture of the windows that lie on it: the eyedropper reads the
// window's own swatches there.
class TestEyedropperWiring : public MainWindowFixture {
    Q_OBJECT

private slots:
    void init();

    void theLoupeIsMadeAtTheFirstPick();
    void theShortcutPicksWhereThePointerIs_data();
    void theShortcutPicksWhereThePointerIs();
    void escapeLeavesTheWindowAsItWas();
    void whereTheScreenCannotBeReadANoteSaysSo();
    void aPortalGoneAwaySaysSoForNow();

private:
    void pressTheShortcut() {
        QTest::keyClick(mainWindow().windowHandle(), shortcuts::kEyedropperKey.key(),
                        shortcuts::kEyedropperKey.keyboardModifiers());
    }
    QWidget* strip() const { return ui().colorStrip; }
    // The middle of a swatch, on the screen.
    QPoint swatchOnScreen(int number) const {
        return ui().swatchView->mapToGlobal(swatchMiddle(ui().swatchView, number));
    }
    pickers::Loupe* loupe() const;
    QString loupeCode() const;
};

void TestEyedropperWiring::init() {
    MainWindowFixture::init();
    mainWindow().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&mainWindow()));
    QToolTip::hideText();
}

pickers::Loupe* TestEyedropperWiring::loupe() const {
    return mainWindow().findChild<pickers::Eyedropper*>()->loupe();
}

QString TestEyedropperWiring::loupeCode() const {
    if (loupe() == nullptr || !loupe()->isVisible())
        return QStringLiteral("no loupe");
    return loupe()->findChild<QLabel*>(QStringLiteral("loupeCode"))->text();
}

// The window opens without a loupe; the first pick makes it, and the next ones use it again.
void TestEyedropperWiring::theLoupeIsMadeAtTheFirstPick() {
    QCOMPARE(loupe(), nullptr);
    QCursor::setPos(swatchOnScreen(1));
    pressTheShortcut();
    const pickers::Loupe* first = loupe();
    QVERIFY(first != nullptr);
    QTest::keyClick(strip(), Qt::Key_Escape);
    pressTheShortcut();
    QTest::keyClick(strip(), Qt::Key_Escape);
    QCOMPARE(loupe(), first);
}

void TestEyedropperWiring::theShortcutPicksWhereThePointerIs_data() {
    QTest::addColumn<int>("swatch");
    QTest::addColumn<bool>("lowerCase");
    QTest::newRow("a swatch, upper case") << 12 << false;
    QTest::newRow("another swatch, lower case") << 100 << true;
}

// The shortcut aims from the pointer; the strip shows the colour under it, the loupe writes its
// code in the case chosen, and Enter picks it through the track bars, as a palette press does.
void TestEyedropperWiring::theShortcutPicksWhereThePointerIs() {
    QFETCH(int, swatch);
    QFETCH(bool, lowerCase);

    if (lowerCase)
        QTest::mouseClick(ui().lowerCaseButton, Qt::LeftButton);
    const QPoint pointer = swatchOnScreen(swatch);
    const int colour = valueOfRgb(shownAt(ui().swatchView, swatchMiddle(ui().swatchView, swatch)));
    QCursor::setPos(pointer);
    QTRY_COMPARE(QCursor::pos(), pointer);
    const int before = mainWindow().shownColor().value();
    QVERIFY(colour != before);

    pressTheShortcut();
    QCOMPARE(QWidget::mouseGrabber(), strip());
    QCOMPARE(ui().colorStrip->color(), colour);
    QCOMPARE(mainWindow().shownColor().value(), before);
    const QString code = codeOf(colour);
    QCOMPARE(loupeCode(), lowerCase ? code.toLower() : code);

    QTest::keyClick(strip(), Qt::Key_Return);
    // The readouts' comparison takes the hex code in upper case.
    if (lowerCase)
        QTest::mouseClick(ui().upperCaseButton, Qt::LeftButton);
    compareShownColor(colour);
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
    QCOMPARE(loupeCode(), QStringLiteral("no loupe"));
}

void TestEyedropperWiring::escapeLeavesTheWindowAsItWas() {
    const int before = mainWindow().shownColor().value();
    QCursor::setPos(swatchOnScreen(40));
    pressTheShortcut();
    QVERIFY(ui().colorStrip->color() != before);
    QTest::keyClick(strip(), Qt::Key_Right);
    QTest::keyClick(strip(), Qt::Key_Escape);
    compareShownColor(before);
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
    QCOMPARE(QWidget::keyboardGrabber(), nullptr);
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    QCOMPARE(loupeCode(), QStringLiteral("no loupe"));
}

// In a Wayland session, which keeps the screen to the compositor, with no session bus for a
// portal: the shortcut, as a click on the strip, says that picking from the screen is not
// available.
void TestEyedropperWiring::whereTheScreenCannotBeReadANoteSaysSo() {
    if (!qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS").startsWith(QLatin1String("disabled:")))
        QSKIP("runs where no session bus can be reached (DBUS_SESSION_BUS_ADDRESS=disabled:)");
    const int before = mainWindow().shownColor().value();
    // Whether the screen can be read is found out at the first pick.
    qputenv("XDG_SESSION_TYPE", "wayland");
    pressTheShortcut();
    qunsetenv("XDG_SESSION_TYPE");
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral(" Выбор цвета с экрана здесь недоступен "));
    compareShownColor(before);
    QCOMPARE(loupeCode(), QStringLiteral("no loupe"));
}

// The desktop's portal went away during a pick (the eyedropper's portal tests bring that about):
// the note says that picking is not available now.
void TestEyedropperWiring::aPortalGoneAwaySaysSoForNow() {
    auto* eyedropper = mainWindow().findChild<pickers::Eyedropper*>();
    QVERIFY(QMetaObject::invokeMethod(eyedropper, "interrupted"));
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral(" Выбор цвета с экрана сейчас недоступен "));
}

QTEST_MAIN(TestEyedropperWiring)
#include "tst_eyedropperwiring.moc"
