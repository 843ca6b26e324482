#include "AboutDriving.h"
#include "ConfiguredSettings.h"
#include "about/LinkCursor.h"
#include "about/LinkLabel.h"
#include "about/WrappedText.h"
#include "assets/Assets.h"
#include "platform/PictureBox.h"
#include "support/MainWindowFixture.h"

#include <QFontInfo>
#include <QGroupBox>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// What a control shows, for comparing one about window with the next.
QString contentsOf(QWidget* control) {
    if (auto* text = qobject_cast<about::WrappedText*>(control))
        return text->text();
    if (auto* link = qobject_cast<about::LinkLabel*>(control))
        return link->caption();
    return {};
}

struct ControlSnapshot {
    QString name;
    QString container;
    QRect geometry;
    QString contents;
    QString toolTip;
    bool operator==(const ControlSnapshot&) const = default;
};

QList<ControlSnapshot> snapshotOf(QWidget* window) {
    QList<ControlSnapshot> controls;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (control->objectName().isEmpty())
            continue;
        controls.append({control->objectName(), control->parentWidget()->objectName(),
                         control->geometry(), contentsOf(control), control->toolTip()});
    }
    return controls;
}

bool isCentredOn(QWidget* window, const QRect& screen) {
    const QPoint offCentre = window->geometry().center() - screen.center();
    return qAbs(offCentre.x()) <= 1 && qAbs(offCentre.y()) <= 1;
}

} // namespace

// The about window as it opens, its controls and their texts, and its comings and goings.
class TestAboutBox : public MainWindowFixture {
    Q_OBJECT

private slots:
    void windowIsAFixedToolDialogWithACloseButtonOnly();
    void controlsStandAtTheirPlaces_data();
    void controlsStandAtTheirPlaces();
    void textsAreTheProgramsOwn_data();
    void textsAreTheProgramsOwn();
    void toolTips_data();
    void toolTips();
    void photographFillsItsBoxInsideTheBorder();
    void linksAreBlueWithTheHandCursor_data();
    void linksAreBlueWithTheHandCursor();
    void linksLieInFrontOfTheSentences();
    void textsShowWhole_data();
    void defaultFontUnlessTheDescriptionMustShrink_data();
    void defaultFontUnlessTheDescriptionMustShrink();
    void textsShowWhole();

    void helpButtonOpensOneModelessOwnerlessBoxCentred();
    void secondOpenShowsTheSameBoxWhereItWasMoved();
    void secondOpenBringsBackAMinimisedBox();
    void closeDeletesTheWindowAndEndsNothingElse();
    void reopeningAfterCloseIsCentredWithTheSameContents();
    void endingTheProgramTakesTheBoxAlong();

private:
    QWidget* openByHelpButton();
    QWidget* control(const QString& name) const;
};

QWidget* TestAboutBox::openByHelpButton() {
    aboutdriving::clickCentre(ui().helpButton);
    QWidget* window = mainWindow().aboutBox().window();
    if (window == nullptr || !QTest::qWaitForWindowExposed(window))
        return nullptr;
    return window;
}

QWidget* TestAboutBox::control(const QString& name) const {
    QWidget* window = mainWindow().aboutBox().window();
    return window == nullptr ? nullptr : window->findChild<QWidget*>(name);
}

void TestAboutBox::windowIsAFixedToolDialogWithACloseButtonOnly() {
    QWidget* window = openByHelpButton();
    QVERIFY(window != nullptr);

    QCOMPARE(window->objectName(), QStringLiteral("aboutWindow"));
    QCOMPARE(window->windowTitle(), QStringLiteral("О программе"));
    QCOMPARE(window->size(), QSize(414, 247));
    QCOMPARE(window->minimumSize(), QSize(414, 247));
    QCOMPARE(window->maximumSize(), QSize(414, 247));

    const Qt::WindowFlags flags = window->windowFlags();
    QCOMPARE(window->windowType(), Qt::Tool);
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
    QVERIFY(!flags.testFlag(Qt::FramelessWindowHint));

    QVERIFY(!window->testAttribute(Qt::WA_QuitOnClose));
    QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
}

void TestAboutBox::controlsStandAtTheirPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("place"); // logical pixels inside the container

    QTest::newRow("photograph, its height rounded to whole pixels")
        << "photo"
        << "aboutWindow" << QRect(9, 9, 124, 151);
    QTest::newRow("description") << "description"
                                 << "aboutWindow" << QRect(141, 9, 262, 160);
    QTest::newRow("frame") << "linksFrame"
                           << "aboutWindow" << QRect(9, 165, 393, 72);
    QTest::newRow("sentences, in the frame") << "linkSentences"
                                             << "linksFrame" << QRect(9, 20, 371, 59);
}

void TestAboutBox::controlsStandAtTheirPlaces() {
    QFETCH(QString, name);
    QFETCH(QString, container);
    QFETCH(QRect, place);

    QVERIFY(openByHelpButton() != nullptr);
    QWidget* widget = control(name);
    QVERIFY(widget != nullptr);
    QCOMPARE(widget->parentWidget()->objectName(), container);
    QCOMPARE(widget->geometry(), place);
}

void TestAboutBox::textsAreTheProgramsOwn_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    QTest::newRow("description, the colour's name in straight double quotes")
        << "description"
        << QStringLiteral(
               "Необходимость в такой программе возникла когда мне пришлось подбирать цвет фона "
               "баннера под цвет фона Web-страницы. Сложность заключалась в том, что цвет фона "
               "страницы был задан просто словом \"cadetblue\", а не числом. Немного помучившись "
               "с подбором цвета на глазок в Photoshop, я понял, что точного совпадения фонов я "
               "не добьюсь. Следствием стала данная программа. Объяснять её работу также "
               "интересно, как объяснять работу двухколёсного велосипеда. Смотрите на "
               "всплывающие подсказки и сами соображайте.");
    QTest::newRow("two sentences split by CR LF")
        << "linkSentences"
        << QStringLiteral("Имеющие доступ к Интернету, могут сказать мне пару ласковых слов "
                          "на\r\nДругие программы Вы можете найти");
    QTest::newRow("mail link shows the contact address")
        << "mailLink" << configured::kContactMailAddress.toString();
    QTest::newRow("home-page link shows the host")
        << "homePageLink" << configured::kHomePageHost.toString();
}

void TestAboutBox::textsAreTheProgramsOwn() {
    QFETCH(QString, name);
    QFETCH(QString, text);

    QVERIFY(openByHelpButton() != nullptr);
    QWidget* widget = control(name);
    QVERIFY(widget != nullptr);
    QCOMPARE(contentsOf(widget), text);
}

void TestAboutBox::toolTips_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("toolTip");

    QTest::newRow("photograph, without the blanks the other tooltips have")
        << "photo"
        << QStringLiteral("Здесь нет ничего интересного. Это просто моя фотография. И не надо "
                          "ковыряться мышкой у меня в носу !!!");
    QTest::newRow("mail link") << "mailLink" << QStringLiteral(" Только без мата !!! ");
    QTest::newRow("home-page link, the author with a blank either side")
        << "homePageLink"
        << QLatin1Char(' ') + configured::kAuthorName.toString() + QLatin1Char(' ');
    QTest::newRow("description has none") << "description" << QString();
    QTest::newRow("frame has none") << "linksFrame" << QString();
    QTest::newRow("sentences have none") << "linkSentences" << QString();
}

void TestAboutBox::toolTips() {
    QFETCH(QString, name);
    QFETCH(QString, toolTip);

    QVERIFY(openByHelpButton() != nullptr);
    QWidget* widget = control(name);
    QVERIFY(widget != nullptr);
    QCOMPARE(widget->toolTip(), toolTip);
}

void TestAboutBox::photographFillsItsBoxInsideTheBorder() {
    QVERIFY(openByHelpButton() != nullptr);
    auto* picture = qobject_cast<platform::PictureBox*>(control(QStringLiteral("photo")));
    QVERIFY(picture != nullptr);
    QCOMPARE(picture->drawingArea()->size(), assets::kPhotographSize);
    QCOMPARE(picture->picture(),
             assets::photograph().toImage().convertToFormat(QImage::Format_RGB32));
    QCOMPARE(aboutdriving::shownOf(picture->drawingArea()), picture->picture());
}

void TestAboutBox::linksAreBlueWithTheHandCursor_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("mail link") << "mailLink";
    QTest::newRow("home-page link") << "homePageLink";
}

void TestAboutBox::linksAreBlueWithTheHandCursor() {
    QFETCH(QString, name);

    QVERIFY(openByHelpButton() != nullptr);
    QWidget* link = control(name);
    QVERIFY(link != nullptr);
    QCOMPARE(link->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(link->cursor().hotSpot(), QPoint(12, 1));
    QCOMPARE(link->cursor().pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
             about::linkCursorImage());

    // Pure blue, blended at the glyphs' edges with the grey background: never a pixel that leans
    // to red or green, and the glyphs' cores strongly blue.
    const QImage shown = aboutdriving::shownOf(link);
    bool stronglyBlue = false;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb rgb = shown.pixel(x, y);
            QCOMPARE(qRed(rgb), qGreen(rgb));
            QVERIFY(qBlue(rgb) >= qRed(rgb));
            stronglyBlue = stronglyBlue || qBlue(rgb) - qRed(rgb) > 150;
        }
    QVERIFY(stronglyBlue);
}

void TestAboutBox::linksLieInFrontOfTheSentences() {
    QVERIFY(openByHelpButton() != nullptr);
    QWidget* frame = control(QStringLiteral("linksFrame"));
    QVERIFY(frame != nullptr);
    for (const char* name : {"mailLink", "homePageLink"}) {
        QWidget* link = control(QString::fromLatin1(name));
        QVERIFY(link != nullptr);
        QCOMPARE(link->parentWidget(), frame);
        QCOMPARE(frame->childAt(link->geometry().center()), link);
    }
}

void TestAboutBox::textsShowWhole_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("description within its box") << "description";
    QTest::newRow("sentences within the frame") << "linkSentences";
    QTest::newRow("mail link") << "mailLink";
    QTest::newRow("home-page link") << "homePageLink";
}

// Each text shows as much ink in the window as the same text in a roomier box of its kind: none
// of it is cut off by its own box, by the frame or by the window.
void TestAboutBox::textsShowWhole() {
    QFETCH(QString, name);

    QVERIFY(openByHelpButton() != nullptr);
    QWidget* widget = control(name);
    QVERIFY(widget != nullptr);
    std::unique_ptr<QWidget> roomy;
    std::function<bool(QRgb)> ink;
    if (auto* text = qobject_cast<about::WrappedText*>(widget)) {
        auto roomyText = std::make_unique<about::WrappedText>(text->text());
        // The sentences keep the same room for their links.
        if (name == QLatin1String("linkSentences"))
            for (const auto& [paragraph, link] :
                 {std::pair{0, "mailLink"}, std::pair{1, "homePageLink"}})
                roomyText->reserveAfter(
                    paragraph,
                    qobject_cast<about::LinkLabel*>(control(QLatin1String(link)))->caption());
        roomy = std::move(roomyText);
        ink = aboutdriving::isTextInk;
    } else if (auto* link = qobject_cast<about::LinkLabel*>(widget)) {
        roomy = std::make_unique<about::LinkLabel>(link->caption());
        ink = [](QRgb rgb) {
            return qBlue(rgb) > qRed(rgb) + 60;
        };
    }
    QVERIFY(roomy != nullptr);
    roomy->setFont(widget->font());
    roomy->resize(widget->width(), widget->height() + 200);

    const QImage shownImage = aboutdriving::shownOf(widget);
    const QRect shown = aboutdriving::boxOf(shownImage, ink);
    QVERIFY(shown.isValid());
    const QImage roomyImage =
        ink::paintedOn(roomy.get(), ink::mostCommonColourOf(shownImage), QWidget::DrawChildren);
    QCOMPARE(shown, aboutdriving::boxOf(roomyImage, ink));
}

void TestAboutBox::defaultFontUnlessTheDescriptionMustShrink_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("frame") << "linksFrame";
    QTest::newRow("sentences") << "linkSentences";
    QTest::newRow("mail link") << "mailLink";
    QTest::newRow("home-page link") << "homePageLink";
    QTest::newRow("description") << "description";
}

// The about box takes the desktop's font family at the size it was laid out for; the description,
// and the sentences with their links, take a smaller size of it only where that one would not
// fit.
void TestAboutBox::defaultFontUnlessTheDescriptionMustShrink() {
    QFETCH(QString, name);

    QWidget* about = openByHelpButton();
    QVERIFY(about != nullptr);
    QWidget* widget = control(name);
    QVERIFY(widget != nullptr);
    const QFont design = about->font();
    QCOMPARE(design.family(), QApplication::font().family());
    // 8 points as they measure at 96 dots per inch.
    QCOMPARE(design.pointSizeF(), 8.0 * 96 / about->logicalDpiY());
    QCOMPARE(widget->font().family(), design.family());
    QCOMPARE(widget->font().weight(), design.weight());
    QCOMPARE(widget->font().style(), design.style());
    QVERIFY(widget->font().pointSizeF() <= design.pointSizeF());
    auto* description = qobject_cast<about::WrappedText*>(widget);
    if (description == nullptr || widget->font().pointSizeF() == design.pointSizeF())
        return;
    // Half a point larger, as large as it may be, the text would not have fitted.
    about::WrappedText larger(description->text());
    QFont font = description->font();
    font.setPointSizeF(font.pointSizeF() + 0.5);
    larger.setFont(font);
    larger.resize(description->size());
    QVERIFY(larger.textHeight() > larger.height());
}

void TestAboutBox::helpButtonOpensOneModelessOwnerlessBoxCentred() {
    QCOMPARE(mainWindow().aboutBox().window(), nullptr);
    QWidget* window = openByHelpButton();
    QVERIFY(window != nullptr);

    QCOMPARE(window->parentWidget(), nullptr);
    QCOMPARE(window->windowHandle()->transientParent(), nullptr);
    QCOMPARE(window->windowModality(), Qt::NonModal);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(isCentredOn(window, window->screen()->availableGeometry()));

    // The main window still takes the user's clicks.
    QSignalSpy helpClicks(ui().helpButton, &QPushButton::clicked);
    aboutdriving::clickCentre(ui().helpButton);
    QCOMPARE(helpClicks.count(), 1);
}

void TestAboutBox::secondOpenShowsTheSameBoxWhereItWasMoved() {
    QWidget* first = openByHelpButton();
    QVERIFY(first != nullptr);
    const QPoint moved = first->pos() + QPoint(-57, 31);
    first->move(moved);
    QTRY_COMPARE(first->pos(), moved);

    QWidget* second = openByHelpButton();
    QCOMPARE(second, first);
    QCOMPARE(second->pos(), moved);
    QVERIFY(second->isVisible());

    int aboutWindows = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("aboutWindow"))
            ++aboutWindows;
    QCOMPARE(aboutWindows, 1);
}

void TestAboutBox::secondOpenBringsBackAMinimisedBox() {
    QWidget* first = openByHelpButton();
    QVERIFY(first != nullptr);
    first->showMinimized();
    QTRY_VERIFY(first->isMinimized());

    aboutdriving::clickCentre(ui().helpButton);
    QCOMPARE(mainWindow().aboutBox().window(), first);
    QTRY_VERIFY(!first->isMinimized());
    QVERIFY(first->isVisible());
}

void TestAboutBox::closeDeletesTheWindowAndEndsNothingElse() {
    // With the main window hidden the about box is the only window on screen: were it one that
    // ends the program, closing it would be taken for the last window closing.
    mainWindow().hide();
    QSignalSpy lastWindowClosed(qApp, &QGuiApplication::lastWindowClosed);
    mainWindow().aboutBox().open();
    QPointer<QWidget> window = mainWindow().aboutBox().window();
    QVERIFY(window != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(window));

    QVERIFY(window->close());
    QCOMPARE(mainWindow().aboutBox().window(), nullptr);
    QTRY_VERIFY(window.isNull());
    QCOMPARE(lastWindowClosed.count(), 0);
    QVERIFY(mainWindow().findChild<about::AboutBox*>() == &mainWindow().aboutBox());
}

void TestAboutBox::reopeningAfterCloseIsCentredWithTheSameContents() {
    QPointer<QWidget> first = openByHelpButton();
    QVERIFY(first != nullptr);
    const QList<ControlSnapshot> before = snapshotOf(first);
    QCOMPARE(before.size(), 6);
    first->move(first->pos() + QPoint(40, -40));
    QVERIFY(first->close());
    QTRY_VERIFY(first.isNull());

    QWidget* second = openByHelpButton();
    QVERIFY(second != nullptr);
    QVERIFY(isCentredOn(second, second->screen()->availableGeometry()));
    QCOMPARE(snapshotOf(second), before);
    QCOMPARE(second->windowTitle(), QStringLiteral("О программе"));
    QCOMPARE(second->size(), QSize(414, 247));
}

void TestAboutBox::endingTheProgramTakesTheBoxAlong() {
    QPointer<QWidget> window = openByHelpButton();
    QVERIFY(window != nullptr);
    destroyMainWindow();
    QVERIFY(window.isNull());
}

QTEST_MAIN(TestAboutBox)
#include "tst_aboutbox.moc"
