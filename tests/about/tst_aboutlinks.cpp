#include "AboutDriving.h"
#include "ConfiguredSettings.h"
#include "about/LinkLabel.h"
#include "support/MainWindowFixture.h"

#include <QDesktopServices>
#include <QFontMetricsF>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTextLayout>
#include <QUrl>
#include <QtMath>

#include <memory>

namespace {

const QString kMailAddress = QStringLiteral("mailto:") + configured::kContactMailAddress.toString();
const QString kHomePageAddress =
    QStringLiteral("http://www.") + configured::kHomePageHost.toString();

// QDesktopServices hands the addresses of a scheme to a receiver's slot, named as text.
class AddressCatcher : public QObject {
    Q_OBJECT

public:
    QStringList opened;

public slots:
    void open(const QUrl& address) { opened.append(address.toString()); }
};

// linkSentences's two sentences, as the about box shows them.
const QStringList kSentences = {
    QStringLiteral("Имеющие доступ к Интернету, могут сказать мне пару ласковых слов на"),
    QStringLiteral("Другие программы Вы можете найти")};

struct LineEnd {
    qreal x;        // just after the sentence's last word
    qreal baseline; // of the line that word stands on
};

// Where each sentence ends when the sentences are wrapped, one paragraph each, within a width,
// each followed by its link's caption, which flows with its words as a word of its own.
QList<LineEnd> sentenceEnds(const QFont& font, int width, const QStringList& captions) {
    QList<LineEnd> ends;
    qreal top = 0;
    for (qsizetype i = 0; i < kSentences.size(); ++i) {
        const QString& sentence = kSentences.at(i);
        QTextLayout layout(sentence + QLatin1Char(' ') + captions.at(i), font);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, top));
            top += line.height() + qMax(qreal(0), line.leading());
        }
        layout.endLayout();
        const int end = int(sentence.size());
        const QTextLine wordLine = layout.lineForTextPosition(end);
        ends.append({wordLine.cursorToX(end), wordLine.y() + wordLine.ascent()});
    }
    return ends;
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
    void oneBrowserServesBothLinksAcrossReopening();
    void failureToOpenShowsTheAddressWithoutBlocking_data();
    void failureToOpenShowsTheAddressWithoutBlocking();
    void clicksElsewhereOpenNothing_data();
    void clicksElsewhereOpenNothing();

private:
    QWidget* openAbout();
    QWidget* control(const char* name) const;
    void catchAddresses();

    std::unique_ptr<AddressCatcher> m_catcher;
};

void TestAboutLinks::cleanup() {
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    m_catcher.reset();
    MainWindowFixture::cleanup();
}

QWidget* TestAboutLinks::openAbout() {
    aboutdriving::clickCentre(ui().helpButton);
    QWidget* window = mainWindow().aboutBox().window();
    if (window == nullptr || !QTest::qWaitForWindowExposed(window))
        return nullptr;
    return window;
}

QWidget* TestAboutLinks::control(const char* name) const {
    QWidget* window = mainWindow().aboutBox().window();
    return window == nullptr ? nullptr : window->findChild<QWidget*>(QString::fromLatin1(name));
}

void TestAboutLinks::catchAddresses() {
    m_catcher = std::make_unique<AddressCatcher>();
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), m_catcher.get(), "open");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), m_catcher.get(), "open");
}

void TestAboutLinks::linksFinishTheirSentences_data() {
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("sentence");
    QTest::newRow("mail link after \"на\"") << "mailLink" << 0;
    QTest::newRow("home-page link after \"найти\"") << "homePageLink" << 1;
}

void TestAboutLinks::linksFinishTheirSentences() {
    QFETCH(QString, link);
    QFETCH(int, sentence);

    QVERIFY(openAbout() != nullptr);
    QWidget* sentences = control("linkSentences");
    QWidget* frame = control("linksFrame");
    QWidget* linkLabel = control(link.toLatin1().constData());
    QVERIFY(sentences != nullptr && frame != nullptr && linkLabel != nullptr);

    // One blank after the word, writing on the word's baseline; or, where the link does not fit
    // on that line, at the start of the next.
    const QFontMetricsF metrics(sentences->font());
    QStringList captions;
    for (const char* name : {"mailLink", "homePageLink"})
        captions << qobject_cast<about::LinkLabel*>(control(name))->caption();
    const LineEnd end = sentenceEnds(sentences->font(), sentences->width(), captions).at(sentence);
    const qreal linkBaseline = linkLabel->y() + QFontMetricsF(linkLabel->font()).ascent();
    const qreal wordBaseline = sentences->y() + end.baseline;
    const bool onTheWordsLine = qAbs(linkBaseline - wordBaseline) <= 0.5;
    const qreal expectedLeft =
        onTheWordsLine ? sentences->x() + end.x + metrics.horizontalAdvance(QLatin1Char(' '))
                       : sentences->x();
    QVERIFY2(
        linkLabel->x() >= expectedLeft - 0.01 && linkLabel->x() < expectedLeft + 1,
        qPrintable(QStringLiteral("left %1, expected %2").arg(linkLabel->x()).arg(expectedLeft)));
    if (!onTheWordsLine) {
        // The next line: one line further down, and the link too long for the word's line.
        QVERIFY2(
            qAbs(linkBaseline - wordBaseline - metrics.lineSpacing()) <= 1,
            qPrintable(
                QStringLiteral("baseline %1, the word's %2").arg(linkBaseline).arg(wordBaseline)));
        QVERIFY(end.x + metrics.horizontalAdvance(QLatin1Char(' ')) + linkLabel->width() >
                sentences->width());
    }
    auto* caption = qobject_cast<about::LinkLabel*>(linkLabel);
    QVERIFY(caption != nullptr);
    QVERIFY(linkLabel->width() >=
            QFontMetricsF(linkLabel->font()).horizontalAdvance(caption->caption()));

    // On screen: on the word's line, the word's last letter shows just left of the link on the
    // rows of its small letters; no letter of the sentences runs under the link, and the whole
    // link shows inside the frame.
    const QImage shownFrame = aboutdriving::shownOf(frame);
    const QRect linkArea = linkLabel->geometry();
    if (onTheWordsLine) {
        const int xHeight = qCeil(metrics.xHeight());
        const QRect rowsLeftOfLink(sentences->x(), qRound(wordBaseline) - xHeight,
                                   linkArea.left() - sentences->x(), xHeight);
        const QRect word =
            aboutdriving::boxOf(shownFrame.copy(rowsLeftOfLink), aboutdriving::isTextInk);
        QVERIFY(word.isValid());
        const int gap = rowsLeftOfLink.width() - (word.right() + 1);
        QVERIFY2(gap >= 1 && gap <= 2 * metrics.horizontalAdvance(QLatin1Char(' ')),
                 qPrintable(QStringLiteral("gap %1").arg(gap)));
    }
    QVERIFY(!aboutdriving::boxOf(shownFrame.copy(linkArea), aboutdriving::isTextInk).isValid());
    QVERIFY(frame->contentsRect().contains(linkArea));
}

void TestAboutLinks::clickOpensTheLinksAddress_data() {
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("address");
    QTest::newRow("mail link") << "mailLink" << kMailAddress;
    QTest::newRow("home-page link") << "homePageLink" << kHomePageAddress;
}

void TestAboutLinks::clickOpensTheLinksAddress() {
    QFETCH(QString, link);
    QFETCH(QString, address);

    catchAddresses();
    QWidget* window = openAbout();
    QVERIFY(window != nullptr);
    QWidget* linkLabel = control(link.toLatin1().constData());
    QVERIFY(linkLabel != nullptr);
    const QRect before = linkLabel->geometry();

    aboutdriving::clickCentre(linkLabel);
    QCOMPARE(m_catcher->opened, QStringList{address});
    QVERIFY(mainWindow().aboutBox().browser() != nullptr);
    // Nothing changes in either window.
    QCOMPARE(mainWindow().aboutBox().window(), window);
    QCOMPARE(linkLabel->geometry(), before);
    QCOMPARE(window->findChild<QMessageBox*>(), nullptr);
    QVERIFY(mainWindow().isVisible());
}

void TestAboutLinks::oneBrowserServesBothLinksAcrossReopening() {
    catchAddresses();
    QVERIFY(openAbout() != nullptr);
    QCOMPARE(mainWindow().aboutBox().browser(), nullptr);

    aboutdriving::clickCentre(control("mailLink"));
    const platform::Browser* browser = mainWindow().aboutBox().browser();
    QVERIFY(browser != nullptr);
    aboutdriving::clickCentre(control("homePageLink"));
    QCOMPARE(mainWindow().aboutBox().browser(), browser);

    QPointer<QWidget> first = mainWindow().aboutBox().window();
    QVERIFY(first->close());
    QTRY_VERIFY(first.isNull());
    QCOMPARE(mainWindow().aboutBox().browser(), browser);

    QVERIFY(openAbout() != nullptr);
    aboutdriving::clickCentre(control("homePageLink"));
    QCOMPARE(mainWindow().aboutBox().browser(), browser);
    QCOMPARE(m_catcher->opened, (QStringList{kMailAddress, kHomePageAddress, kHomePageAddress}));
}

void TestAboutLinks::failureToOpenShowsTheAddressWithoutBlocking_data() {
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("address");
    QTest::newRow("mail link") << "mailLink" << kMailAddress;
    QTest::newRow("home-page link") << "homePageLink" << kHomePageAddress;
}

void TestAboutLinks::failureToOpenShowsTheAddressWithoutBlocking() {
    QFETCH(QString, link);
    QFETCH(QString, address);

    // No handler: the offscreen platform cannot open any address.
    QWidget* window = openAbout();
    QVERIFY(window != nullptr);
    aboutdriving::clickCentre(control(link.toLatin1().constData()));

    QPointer<QMessageBox> notice = window->findChild<QMessageBox*>();
    QVERIFY(notice != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(notice));
    QVERIFY(notice->text().contains(QStringLiteral("Не удалось открыть адрес")));
    QVERIFY(notice->text().contains(address));
    QVERIFY(notice->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
    QVERIFY(!notice->isModal());
    QCOMPARE(notice->windowModality(), Qt::NonModal);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(mainWindow().aboutBox().browser() != nullptr);

    // Both windows still take the user's clicks while the notice is up.
    QSignalSpy helpClicks(ui().helpButton, &QPushButton::clicked);
    aboutdriving::clickCentre(ui().helpButton);
    QCOMPARE(helpClicks.count(), 1);
    QCOMPARE(mainWindow().aboutBox().window(), window);

    // Closed from the keyboard, it is deleted.
    QTest::keyClick(notice, Qt::Key_Escape);
    QTRY_VERIFY(notice.isNull());
    QCOMPARE(mainWindow().aboutBox().window(), window);
}

void TestAboutLinks::clicksElsewhereOpenNothing_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QPointF>("pressAt"); // as a fraction of the target's width and height
    QTest::addColumn<QPointF>("releaseAt");
    QTest::addColumn<Qt::MouseButton>("button");

    const QPointF centre(0.5, 0.5);
    QTest::newRow("photograph") << "photo" << centre << centre << Qt::LeftButton;
    QTest::newRow("photograph's border")
        << "photo" << QPointF(0.005, 0.5) << QPointF(0.005, 0.5) << Qt::LeftButton;
    QTest::newRow("description") << "description" << centre << centre << Qt::LeftButton;
    QTest::newRow("sentences, start of the first line")
        << "linkSentences" << QPointF(0.02, 0.1) << QPointF(0.02, 0.1) << Qt::LeftButton;
    QTest::newRow("frame's bare corner")
        << "linksFrame" << QPointF(0.99, 0.9) << QPointF(0.99, 0.9) << Qt::LeftButton;
    QTest::newRow("window's bare surface")
        << "aboutWindow" << QPointF(0.5, 0.99) << QPointF(0.5, 0.99) << Qt::LeftButton;
    QTest::newRow("mail link, right button") << "mailLink" << centre << centre << Qt::RightButton;
    QTest::newRow("home-page link, middle button")
        << "homePageLink" << centre << centre << Qt::MiddleButton;
    QTest::newRow("mail link, released off it")
        << "mailLink" << centre << QPointF(0.5, -1.0) << Qt::LeftButton;
    QTest::newRow("home-page link, released off it")
        << "homePageLink" << centre << QPointF(-0.5, 0.5) << Qt::LeftButton;
}

void TestAboutLinks::clicksElsewhereOpenNothing() {
    QFETCH(QString, target);
    QFETCH(QPointF, pressAt);
    QFETCH(QPointF, releaseAt);
    QFETCH(Qt::MouseButton, button);

    catchAddresses();
    QWidget* window = openAbout();
    QVERIFY(window != nullptr);
    QWidget* widget =
        target == QLatin1String("aboutWindow") ? window : window->findChild<QWidget*>(target);
    QVERIFY(widget != nullptr);
    auto at = [widget](QPointF fraction) {
        return QPoint(qRound(fraction.x() * widget->width()),
                      qRound(fraction.y() * widget->height()));
    };

    aboutdriving::pressAt(widget, at(pressAt), button);
    aboutdriving::releaseAt(widget, at(releaseAt), button);
    QVERIFY(m_catcher->opened.isEmpty());
    QCOMPARE(mainWindow().aboutBox().browser(), nullptr);
    QCOMPARE(mainWindow().aboutBox().window(), window);
    QCOMPARE(window->findChild<QMessageBox*>(), nullptr);
}

QTEST_MAIN(TestAboutLinks)
#include "tst_aboutlinks.moc"
