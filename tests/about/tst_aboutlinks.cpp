/*
 * Drives the real main window: a test opens the about box through the help button, clicks at
 * points computed from the laid-out links, and reads the outcome from AddressCatcher or from the
 * notice box. catchAddresses() has to run before a click whose address is to be recorded, because
 * it turns mailto and http away from the desktop. The failure test leaves it out, since the notice
 * comes up when nothing can open the address. openAbout() gives null on failure, and each test
 * checks that before it touches the window.
 */
#include "AboutDriving.h"
#include "about/AboutBox.h"
#include "about/AboutSettings.h"
#include "support/MainWindowFixture.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <memory>

using aboutdriving::Link;

namespace {

// What a link opens, by the rules of its address, from the texts the build was configured with.
const QString kMailAddress =
    QStringLiteral("mailto:") + about::settings::ContactMailAddress.toString();
const QString kHomePageAddress =
    QStringLiteral("http://www.") + about::settings::HomePageHost.toString();

// QDesktopServices hands the addresses of a scheme to a receiver's slot, named as text.
class AddressCatcher : public QObject {
    Q_OBJECT

public:
    // In the order they were opened, duplicates kept, so a click that opens an address twice shows
    // up as two entries.
    QStringList opened;

public slots:
    // QDesktopServices finds this slot by its name at run time and passes one QUrl. Renaming it or
    // changing its parameter still compiles but stops the delivery.
    void open(const QUrl& address) { opened.append(address.toString()); }
};

// Shared by the two tests that run once for each link. The values of a row must be streamed in the
// order of the columns.
void addLinkRows() {
    QTest::addColumn<Link>("link");
    QTest::addColumn<QString>("address");
    QTest::newRow("mail link") << Link::Mail << kMailAddress;
    QTest::newRow("home-page link") << Link::HomePage << kHomePageAddress;
}

} // namespace

// The about box's two links: where they stand, what a click on them opens, what happens when the
// address cannot be opened, and that clicks anywhere else open nothing.
class TestAboutLinks : public MainWindowFixture {
    Q_OBJECT

private slots:
    void cleanup();

    void linksFinishTheirSentences_data();
    void linksFinishTheirSentences();
    void clickOpensTheLinksAddress_data();
    void clickOpensTheLinksAddress();
    void linksOpenAgainAfterReopening();
    void failureToOpenShowsTheAddressWithoutBlocking_data();
    void failureToOpenShowsTheAddressWithoutBlocking();
    void clicksElsewhereOpenNothing_data();
    void clicksElsewhereOpenNothing();

private:
    QWidget* openAbout();
    void catchAddresses();

    // Empty until catchAddresses() runs, so a test that skips that call must not read it.
    std::unique_ptr<AddressCatcher> m_catcher;
};

// Runs after each data row, also after a failed one. The handlers belong to the whole process and
// would otherwise carry over into the failure test, which needs none. They are taken off before
// their receiver is destroyed; for a test that set none this does nothing. Qt Test calls just the
// most derived cleanup(), so the fixture's own is called by hand.
void TestAboutLinks::cleanup() {
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    m_catcher.reset();
    MainWindowFixture::cleanup();
}

// QVERIFY returns without a value and cannot stand in a function that returns a pointer, so
// failure is reported as null. The window is destroyed after it is closed, so the pointer must not
// be used beyond that.
QWidget* TestAboutLinks::openAbout() {
    aboutdriving::clickCentre(ui().helpButton);
    QWidget* window = mainWindow().aboutBox().window();
    if (window == nullptr || !QTest::qWaitForWindowExposed(window))
        return nullptr;
    return window;
}

// Starts with an empty list on every call. Both schemes go to the one receiver, which keeps the
// order of clicks across the two links.
void TestAboutLinks::catchAddresses() {
    m_catcher = std::make_unique<AddressCatcher>();
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), m_catcher.get(), "open");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), m_catcher.get(), "open");
}

void TestAboutLinks::linksFinishTheirSentences_data() {
    QTest::addColumn<Link>("link");
    QTest::newRow("mail link after \"на\"") << Link::Mail;
    QTest::newRow("home-page link after \"найти\"") << Link::HomePage;
}

void TestAboutLinks::linksFinishTheirSentences() {
    QFETCH(Link, link);

    QWidget* about = openAbout();
    QVERIFY(about != nullptr);
    // The helper answers with a description of what is wrong, so an empty string is the pass and
    // the text doubles as the failure message.
    const QString problem = aboutdriving::linkFinishingProblem(about, link);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void TestAboutLinks::clickOpensTheLinksAddress_data() {
    addLinkRows();
}

void TestAboutLinks::clickOpensTheLinksAddress() {
    QFETCH(Link, link);
    QFETCH(QString, address);

    catchAddresses();
    QWidget* window = openAbout();
    QVERIFY(window != nullptr);
    // A link that is not found has no valid area, and a click computed from it would land
    // somewhere meaningless.
    QVERIFY(aboutdriving::linkArea(window, link).isValid());
    const QImage before = window->grab().toImage();

    aboutdriving::clickLink(window, link);
    // Compared without waiting, because openUrl() calls a handler living in the same thread before
    // it returns.
    QCOMPARE(m_catcher->opened, QStringList{address});
    // Nothing changes in either window.
    QCOMPARE(mainWindow().aboutBox().window(), window);
    QCOMPARE(window->findChild<QMessageBox*>(), nullptr);
    // Takes the pointer off the link first, so that a hover look is not counted as a change
    // against the picture taken before the click.
    aboutdriving::moveTo(window, QPoint(0, 0));
    QCOMPARE(window->grab().toImage(), before);
    QVERIFY(mainWindow().isVisible());
}

void TestAboutLinks::linksOpenAgainAfterReopening() {
    catchAddresses();
    QWidget* first = openAbout();
    QVERIFY(first != nullptr);
    aboutdriving::clickLink(first, Link::Mail);
    aboutdriving::clickLink(first, Link::HomePage);

    // QPointer turns null when the window is destroyed. That may happen only after close() has
    // returned, so the next check keeps the event loop turning until it does.
    QPointer<QWidget> closed = first;
    QVERIFY(closed->close());
    QTRY_VERIFY(closed.isNull());

    QWidget* second = openAbout();
    QVERIFY(second != nullptr);
    aboutdriving::clickLink(second, Link::HomePage);
    // Two entries from the first window and one from the second. A link dead after reopening would
    // leave two, one connected twice would give four.
    QCOMPARE(m_catcher->opened, (QStringList{kMailAddress, kHomePageAddress, kHomePageAddress}));
}

void TestAboutLinks::failureToOpenShowsTheAddressWithoutBlocking_data() {
    addLinkRows();
}

void TestAboutLinks::failureToOpenShowsTheAddressWithoutBlocking() {
    QFETCH(Link, link);
    QFETCH(QString, address);

    // No handler: the offscreen platform cannot open any address.
    QWidget* window = openAbout();
    QVERIFY(window != nullptr);
    QVERIFY(aboutdriving::linkArea(window, link).isValid());
    aboutdriving::clickLink(window, link);

    // Getting here is part of the proof: a notice run with its own event loop would hold
    // clickLink() until somebody closed it.
    QPointer<QMessageBox> notice = window->findChild<QMessageBox*>();
    QVERIFY(notice != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(notice));
    QVERIFY(notice->text().contains(QStringLiteral("Не удалось открыть адрес")));
    QVERIFY(notice->text().contains(address));
    // Lets the user select the address and copy it by hand.
    QVERIFY(notice->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
    QVERIFY(!notice->isModal());
    QCOMPARE(notice->windowModality(), Qt::NonModal);
    // Looks at the whole application, so a modal window other than the notice would be caught too.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);

    // Both windows still take the user's clicks while the notice is up.
    QSignalSpy helpClicks(ui().helpButton, &QPushButton::clicked);
    // The about box is already open, so this click must keep the same window and not make a second
    // one.
    aboutdriving::clickCentre(ui().helpButton);
    QCOMPARE(helpClicks.count(), 1);
    QCOMPARE(mainWindow().aboutBox().window(), window);

    // Closed from the keyboard, it is deleted.
    QTest::keyClick(notice, Qt::Key_Escape);
    QTRY_VERIFY(notice.isNull());
    QCOMPARE(mainWindow().aboutBox().window(), window);
}

void TestAboutLinks::clicksElsewhereOpenNothing_data() {
    QTest::addColumn<QString>("pressOn"); // a control by name, or a link
    QTest::addColumn<QPointF>("pressAt"); // as a fraction of its width and height
    QTest::addColumn<QString>("releaseOn");
    QTest::addColumn<QPointF>("releaseAt");
    QTest::addColumn<Qt::MouseButton>("button");

    const QPointF centre(0.5, 0.5);
    const QPointF linesStart(0.02, 0.1);
    QTest::newRow("photograph") << "photo" << centre << "photo" << centre << Qt::LeftButton;
    QTest::newRow("photograph's border")
        << "photo" << QPointF(0.005, 0.5) << "photo" << QPointF(0.005, 0.5) << Qt::LeftButton;
    QTest::newRow("description") << "description" << centre << "description" << centre
                                 << Qt::LeftButton;
    QTest::newRow("sentences, start of the first line")
        << "linkSentences" << linesStart << "linkSentences" << linesStart << Qt::LeftButton;
    QTest::newRow("frame's bare corner") << "linksFrame" << QPointF(0.99, 0.9) << "linksFrame"
                                         << QPointF(0.99, 0.9) << Qt::LeftButton;
    QTest::newRow("window's bare surface") << "aboutWindow" << QPointF(0.5, 0.99) << "aboutWindow"
                                           << QPointF(0.5, 0.99) << Qt::LeftButton;
    QTest::newRow("mail link, right button")
        << "mail" << centre << "mail" << centre << Qt::RightButton;
    QTest::newRow("home-page link, middle button")
        << "home page" << centre << "home page" << centre << Qt::MiddleButton;
    // Fractions may leave the target: -1.0 is one full height above its top edge. For a link 100
    // by 20 at (50, 60), (0.5, -1.0) gives (100, 40).
    QTest::newRow("mail link, released off it")
        << "mail" << centre << "mail" << QPointF(0.5, -1.0) << Qt::LeftButton;
    QTest::newRow("home-page link, released off it")
        << "home page" << centre << "home page" << QPointF(-0.5, 0.5) << Qt::LeftButton;
}

void TestAboutLinks::clicksElsewhereOpenNothing() {
    QFETCH(QString, pressOn);
    QFETCH(QPointF, pressAt);
    QFETCH(QString, releaseOn);
    QFETCH(QPointF, releaseAt);
    QFETCH(Qt::MouseButton, button);

    catchAddresses();
    QWidget* window = openAbout();
    QVERIFY(window != nullptr);
    // A point of a control, or of a link, in the window's coordinates.
    auto at = [window](const QString& target, QPointF fraction) {
        QRect area;
        if (target == QLatin1String("mail") || target == QLatin1String("home page")) {
            const Link link = target == QLatin1String("mail") ? Link::Mail : Link::HomePage;
            // linkArea() counts from the corner of the sentences' widget, so the area is shifted
            // by where that corner lies in the window.
            area = aboutdriving::linkArea(window, link)
                       .translated(aboutdriving::inWindow(aboutdriving::sentencesOf(window), {}));
        } else {
            // findChild() searches the descendants alone and would not find the window itself by
            // name.
            QWidget* widget = target == QLatin1String("aboutWindow")
                                  ? window
                                  : window->findChild<QWidget*>(target);
            area = QRect(aboutdriving::inWindow(widget, {}), widget->size());
        }
        // A fraction of 1.0 lands one pixel past the last column or row, which is why points near
        // the far edges use 0.99 or less.
        return area.topLeft() +
               QPoint(qRound(fraction.x() * area.width()), qRound(fraction.y() * area.height()));
    };
    const QPoint press = at(pressOn, pressAt);
    const QPoint release = at(releaseOn, releaseAt);
    // A release meant to miss the link must still fall inside the window, or the row would test
    // something else.
    QVERIFY(window->rect().contains(press) && window->rect().contains(release));

    aboutdriving::pressAt(window, press, button);
    aboutdriving::releaseAt(window, release, button);
    QCOMPARE(m_catcher->opened, QStringList());
    QCOMPARE(mainWindow().aboutBox().window(), window);
    QCOMPARE(window->findChild<QMessageBox*>(), nullptr);
    // A right click must not bring up a context menu either.
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
}

QTEST_MAIN(TestAboutLinks)
#include "tst_aboutlinks.moc"
