/*
 * Drives the main window through two kinds of outside failure, each with a table of rows. One test
 * fills or clears the clipboard before each copy and checks that only the copied plain text
 * remains. The other makes links fail to open, checks the messages in the about box, then installs
 * a working handler and checks that a link opens again. URL handlers belong to the whole process,
 * so cleanup() removes them after each row.
 */
#include "AddressCatcher.h"
#include "about/AboutBox.h"
#include "about/AboutDriving.h"
#include "about/AboutSettings.h"
#include "output/ReadoutBox.h"
#include "support/MainWindowFixture.h"
#include "support/WindowDriving.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

using namespace driving;
using reliability::AddressCatcher;

namespace {

enum class Takeover { Text, Image, HtmlWithText, Cleared, HugeText };

// What another program leaves on the clipboard when it takes it over.
void anotherProgramTakesTheClipboard(Takeover takeover) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // setMimeData() at the end hands ownership to the clipboard; the Cleared case returns before
    // that and so must delete the object itself.
    auto* data = new QMimeData;
    switch (takeover) {
    case Takeover::Text:
        data->setText(QStringLiteral("текст другой программы"));
        break;
    case Takeover::Image: {
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        data->setImageData(image);
        break;
    }
    case Takeover::HtmlWithText:
        data->setHtml(QStringLiteral("<b>чужое</b>"));
        data->setText(QStringLiteral("чужое"));
        break;
    case Takeover::Cleared:
        delete data;
        clipboard->clear();
        return;
    case Takeover::HugeText:
        data->setText(QString(qsizetype{4} * 1024 * 1024, QLatin1Char('x')));
        break;
    }
    clipboard->setMimeData(data);
}

// A registration for the addresses that names no method the receiver has: the platform finds a
// browser but cannot hand it the address.
class BrokenBrowser : public QObject {
    Q_OBJECT
};

} // namespace

// The program where its surroundings fail it: a clipboard that another program takes over
// between copies, and a browser that cannot be reached or goes away. Nothing crashes; a copy
// always leaves exactly the readout on the clipboard, and an address that cannot be opened is
// named in the about box's message.
class TestEnvironmentFaults : public MainWindowFixture {
    Q_OBJECT

private slots:
    void cleanup();

    void copyAfterAnotherProgramTookTheClipboard_data();
    void copyAfterAnotherProgramTookTheClipboard();
    void unreachableBrowserIsNamedInAMessage_data();
    void unreachableBrowserIsNamedInAMessage();

private:
    QStringList readouts() const;
    QWidget* openAbout();
    void clickLink(aboutdriving::Link link);
};

// Handlers left registered would carry over into the next row. The base cleanup is called
// explicitly because this slot hides it from the test runner.
void TestEnvironmentFaults::cleanup() {
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    MainWindowFixture::cleanup();
}

QStringList TestEnvironmentFaults::readouts() const {
    return {ui().redLevelBox->text(), ui().greenLevelBox->text(), ui().blueLevelBox->text(),
            ui().decimalBox->text(),  ui().hexBox->text(),        ui().nameBox->text()};
}

// Gives null when no box appeared or it was not exposed in time, so callers must check the result
// before use.
QWidget* TestEnvironmentFaults::openAbout() {
    clickAt(ui().helpButton, ui().helpButton->rect().center());
    QWidget* about = mainWindow().aboutBox().window();
    return about != nullptr && QTest::qWaitForWindowExposed(about) ? about : nullptr;
}

// A failed QVERIFY leaves only this helper: the failure is recorded, but the calling test goes on
// without the click.
void TestEnvironmentFaults::clickLink(aboutdriving::Link link) {
    QWidget* about = mainWindow().aboutBox().window();
    QVERIFY(aboutdriving::linkArea(about, link).isValid());
    aboutdriving::clickLink(about, link);
}

void TestEnvironmentFaults::copyAfterAnotherProgramTookTheClipboard_data() {
    QTest::addColumn<Takeover>("takeover");
    QTest::newRow("its own text") << Takeover::Text;
    QTest::newRow("an image and no text") << Takeover::Image;
    QTest::newRow("rich text with a plain form") << Takeover::HtmlWithText;
    QTest::newRow("nothing at all") << Takeover::Cleared;
    QTest::newRow("four million characters") << Takeover::HugeText;
}

void TestEnvironmentFaults::copyAfterAnotherProgramTookTheClipboard() {
    QFETCH(Takeover, takeover);

    QClipboard* clipboard = QGuiApplication::clipboard();
    auto copy = [this] {
        clickAt(ui().copyButton, ui().copyButton->rect().center());
    };
    // The text alone would not be enough, since leftover HTML could sit beside the right text; the
    // formats must be exactly text/plain.
    auto holdsOnly = [clipboard](const QString& text) {
        return clipboard->text() == text && clipboard->mimeData() != nullptr &&
               clipboard->mimeData()->formats() == QStringList{QStringLiteral("text/plain")};
    };

    anotherProgramTakesTheClipboard(takeover);
    copy();
    // No colour has been picked yet, so this is the starting colour, 14184595 or mediumpurple,
    // copied as upper-case hex.
    QVERIFY(holdsOnly(QStringLiteral("#9370D8")));

    // Taken over again between two copies, with the joined Cyrillic name chosen this time.
    anotherProgramTakesTheClipboard(takeover);
    // The 130th entry of kNamedColours is 16711935 = 255 + 65536 * 255, and its name contains a
    // Cyrillic word that the copy must keep.
    clickSwatch(ui().swatchView, 130);
    clickAt(ui().copyNameChoice, ui().copyNameChoice->rect().center());
    copy();
    QVERIFY(holdsOnly(QStringLiteral("magenta или fuchsia")));
}

void TestEnvironmentFaults::unreachableBrowserIsNamedInAMessage_data() {
    QTest::addColumn<QString>("fault");
    QTest::newRow("no browser at all") << "none";
    QTest::newRow("browser gone after the first address") << "gone";
    QTest::newRow("browser that cannot take the address") << "broken";
}

void TestEnvironmentFaults::unreachableBrowserIsNamedInAMessage() {
    QFETCH(QString, fault);

    // Held by pointer so that the "gone" row can destroy it halfway through the test.
    auto browser = std::make_unique<AddressCatcher>();
    BrokenBrowser broken;
    if (fault == QLatin1String("gone"))
        browser->setReachable(true);
    if (fault == QLatin1String("broken")) {
        // A scheme has one handler at a time, so these replace any registered earlier for mailto
        // and http.
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &broken, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &broken, "open");
        // Each ignoreMessage() call absorbs one warning and fails the test if it never comes, so
        // the count must match the two links clicked while the registration is broken.
        for (int click = 0; click < 2; ++click)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("No such method")));
    }
    QWidget* about = openAbout();
    QVERIFY(about != nullptr);
    const QStringList before = readouts();

    const QString mailAddress = about::settings::MailLinkAddress.toString();
    const QString homePageAddress = about::settings::HomePageLinkAddress.toString();
    QStringList expectedNotices;
    // The "gone" row ends with one expected message, for the home page; the other rows end with
    // two, mail first.
    if (fault == QLatin1String("gone")) {
        clickLink(aboutdriving::Link::Mail);
        QCOMPARE(browser->takeOpened(), QStringList{mailAddress});
        browser.reset(); // the registration goes with it
    } else {
        clickLink(aboutdriving::Link::Mail);
        expectedNotices << mailAddress;
    }
    clickLink(aboutdriving::Link::HomePage);
    expectedNotices << homePageAddress;

    const QList<QMessageBox*> notices = about->findChildren<QMessageBox*>();
    QCOMPARE(notices.size(), expectedNotices.size());
    // Messages are matched by position, in the order of the clicks, and each must still be
    // visible: a later failure may not replace an earlier message.
    for (qsizetype i = 0; i < notices.size(); ++i) {
        QVERIFY(notices.at(i)->isVisible());
        QVERIFY2(notices.at(i)->text().contains(expectedNotices.at(i)),
                 qPrintable(notices.at(i)->text()));
    }
    QCOMPARE(mainWindow().aboutBox().window(), about);
    QCOMPARE(readouts(), before);

    // Once a browser can be reached again, the links open their addresses again.
    AddressCatcher back;
    back.setReachable(true);
    clickLink(aboutdriving::Link::HomePage);
    // Exactly one address is expected, so those that failed earlier must not be opened late. The
    // count below shows that a successful click adds no message.
    QCOMPARE(back.takeOpened(), QStringList{homePageAddress});
    QCOMPARE(about->findChildren<QMessageBox*>().size(), expectedNotices.size());
}

// The moc output is included below because the Q_OBJECT classes are declared in this source, not
// in a header.
QTEST_MAIN(TestEnvironmentFaults)
#include "tst_environmentfaults.moc"
