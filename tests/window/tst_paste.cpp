/*
 * Puts a text or raw data on the clipboard, sends the paste keys to the window and checks what
 * follows. A colour must appear in the readouts; anything else must leave them as they were and
 * bring up a note. The note is the application's single tooltip, so init() dismisses an earlier
 * one and makes the window active, which keyboard focus needs. The last test closes the circle:
 * what the copy button writes must be readable by paste.
 */
#include "output/ReadoutBox.h"
#include "support/MainWindowFixture.h"
#include "support/WindowDriving.h"
#include "window/ColorStrip.h"

#include <QClipboard>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QToolTip>

using namespace driving;

// Ctrl+V and Shift+Insert anywhere in the main window: a text that holds one colour picks it as
// a swatch picks it, with a note where it lay outside the screen's colours; anything else changes
// nothing and says so in a short note, which tells a translucent colour from no colour.
class TestPaste : public MainWindowFixture {
    Q_OBJECT

private slots:
    void init();

    void pastedColourIsPicked_data();
    void pastedColourIsPicked();
    void otherTextChangesNothing_data();
    void otherTextChangesNothing();
    void colourOutsideTheScreensIsShownWithANote();
    void everyReadoutPastesBack_data();
    void everyReadoutPastesBack();

private:
    void paste(Qt::Key key = Qt::Key_V, Qt::KeyboardModifier modifier = Qt::ControlModifier);
    QStringList readouts() const;
};

void TestPaste::init() {
    MainWindowFixture::init();
    mainWindow().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&mainWindow()));
    QToolTip::hideText();
}

// The key goes to the native window, not to a chosen widget, so Qt delivers it as it would a real
// key press, to whichever control holds the focus. windowHandle() is null until the window has
// been created on screen.
void TestPaste::paste(Qt::Key key, Qt::KeyboardModifier modifier) {
    QTest::keyClick(mainWindow().windowHandle(), key, modifier);
}

// Takes in the hex box and the strip as well, so comparing two of these lists shows whether a
// paste changed anything on display.
QStringList TestPaste::readouts() const {
    return {ui().redLevelBox->text(),
            ui().greenLevelBox->text(),
            ui().blueLevelBox->text(),
            ui().decimalBox->text(),
            ui().hexBox->text(),
            ui().nameBox->text(),
            QString::number(ui().colorStrip->color())};
}

void TestPaste::pastedColourIsPicked_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("focus"); // the control that holds the keyboard
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("name");

    // A row's values must have exactly the column's type, so the key is held as an int and not as
    // Qt::Key.
    const int ctrlV = Qt::Key_V;
    QTest::newRow("hex code, on the help button")
        << "#1E90FF"
        << "helpButton" << ctrlV << 16748574 << "dodgerblue";
    QTest::newRow("hex code with blanks and a line break, on a track bar")
        << "  #0000ff\n"
        << "redTrackBar" << ctrlV << 16711680 << "blue";
    QTest::newRow("decimal value, on the decimal box")
        << "3937500"
        << "decimalBox" << ctrlV << 3937500 << "crimson";
    QTest::newRow("a list's name, on the copy button")
        << "Aqua"
        << "copyButton" << ctrlV << 16776960 << "cyan или aqua";
    // Red sits in the lowest byte: 1 + 512 + 196608 = 197121. The table has no name for this
    // colour, so the name box must be empty.
    QTest::newRow("a colour without a name, Shift+Insert on the name box")
        << "rgb(1, 2, 3)"
        << "nameBox" << int(Qt::Key_Insert) << 1 + 256 * 2 + 65536 * 3 << "";
}

void TestPaste::pastedColourIsPicked() {
    QFETCH(QString, text);
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, value);
    QFETCH(QString, name);

    mainWindow().findChild<QWidget*>(focus)->setFocus();
    QGuiApplication::clipboard()->setText(text);
    // A paste moves the track bars from the program's side, and that must not be reported as a
    // movement by the user.
    QSignalSpy scrolls(ui().redTrackBar, &LevelSlider::movedByUser);
    paste(Qt::Key(key), key == Qt::Key_Insert ? Qt::ShiftModifier : Qt::ControlModifier);
    compareShownColor(value);
    // A failed comparison inside a helper leaves only the helper, so the test has to stop itself
    // here.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(ui().nameBox->text(), name);
    QCOMPARE(scrolls.size(), 0);
    QVERIFY(!QToolTip::isVisible());
    // The clipboard is read, not changed.
    QCOMPARE(QGuiApplication::clipboard()->text(), text);
}

void TestPaste::otherTextChangesNothing_data() {
    QTest::addColumn<QByteArray>("content"); // UTF-8, or raw bytes where binary
    QTest::addColumn<bool>("binary");
    QTest::addColumn<QString>("note");

    const QString noColour = QStringLiteral(" В буфере обмена нет цвета ");
    QTest::newRow("empty") << QByteArray() << false << noColour;
    QTest::newRow("100,000 characters") << QByteArray(100000, 'a') << false << noColour;
    // The length is given because the data holds zero bytes, at which a plain string would end.
    QTest::newRow("binary data") << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10) << true << noColour;
    QTest::newRow("no hex digits") << QByteArray("#GGGGGG") << false << noColour;
    // The highest colour is 255 + 256 * 255 + 65536 * 255 = 16777215, so this is the first number
    // beyond it.
    QTest::newRow("past the last colour") << QByteArray("16777216") << false << noColour;
    QTest::newRow("negative") << QByteArray("-5") << false << noColour;
    QTest::newRow("a sentence") << QByteArray("the background is cadetblue") << false << noColour;

    // A colour that is there, but not as the page shows it.
    const QString translucent =
        QStringLiteral(" Прозрачный цвет не выбран: Тонарик показывает только непрозрачные цвета ");
    // Without its last two digits this is the starting colour's code, so the alpha alone decides
    // the outcome. The next row gives the same colour as 147, 112, 216.
    QTest::newRow("a hex code with a translucent alpha")
        << QByteArray("#9370D880") << false << translucent;
    QTest::newRow("rgb with a translucent alpha")
        << QByteArray("rgb(147 112 216 / 50%)") << false << translucent;
}

void TestPaste::otherTextChangesNothing() {
    QFETCH(QByteArray, content);
    QFETCH(bool, binary);
    QFETCH(QString, note);

    // The clipboard takes ownership in setMimeData(), so the object must be made with new and is
    // not deleted here. Binary content is offered only as an image type, with no text beside it.
    auto* data = new QMimeData;
    if (binary)
        data->setData(QStringLiteral("image/png"), content);
    else
        data->setText(QString::fromUtf8(content));
    QGuiApplication::clipboard()->setMimeData(data);
    const QStringList before = readouts();
    paste();
    QCOMPARE(readouts(), before);
    // The tooltip may need a turn of the event loop to appear, so the check is repeated until it
    // does or the time runs out.
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), note);
}

// Display P3's red lies outside sRGB: the nearest colour inside is picked, and a note says so.
void TestPaste::colourOutsideTheScreensIsShownWithANote() {
    QGuiApplication::clipboard()->setText(QStringLiteral("color(display-p3 1 0 0)"));
    paste();
    // Red 255, green 11 and blue 12, which is #FF0B0C. Unlike the texts that are turned down, this
    // one both changes the colour and shows a note.
    compareShownColor(255 + 256 * 11 + 65536 * 12);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(),
             QStringLiteral(" Цвет лежит за пределами цветов экрана: показан ближайший из них "));
}

void TestPaste::everyReadoutPastesBack_data() {
    QTest::addColumn<QString>("choice");
    QTest::addColumn<bool>("lowerCase");
    QTest::newRow("decimal") << "copyDecimalChoice" << false;
    QTest::newRow("hex code") << "copyHexChoice" << false;
    QTest::newRow("hex code, lower case") << "copyHexChoice" << true;
    QTest::newRow("name") << "copyNameChoice" << false;
}

void TestPaste::everyReadoutPastesBack() {
    QFETCH(QString, choice);
    QFETCH(bool, lowerCase);

    if (lowerCase)
        QTest::mouseClick(ui().lowerCaseButton, Qt::LeftButton);
    QTest::mouseClick(mainWindow().findChild<QRadioButton*>(choice), Qt::LeftButton);
    // Swatches of every part of the table, the joined names among them.
    for (int area : {1, 15, 50, 99, 130, 135, 138}) {
        clickSwatch(ui().swatchView, area);
        const int shown = mainWindow().shownColor().value();
        QTest::mouseClick(ui().copyButton, Qt::LeftButton);
        // Another swatch is picked before pasting, since otherwise a paste that did nothing would
        // pass. Swatch 1 serves for this, except when it is the one under test; then swatch 2
        // does.
        clickSwatch(ui().swatchView, area == 1 ? 2 : 1);
        paste();
        // The colour number is compared, not the text, because a joined name such as "cyan или
        // aqua" has to lead back to its colour.
        QCOMPARE(mainWindow().shownColor().value(), shown);
    }
}

QTEST_MAIN(TestPaste)
#include "tst_paste.moc"
