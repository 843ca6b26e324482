/*
 * Opens the about box as a user does, by the main window's help button, and checks it by its
 * widgets' properties and by the pixels it shows. Nearly every test starts with
 * openByHelpButton(), which waits until the window is exposed, so that mouse steps and grabbed
 * pictures work on a window really on screen; control() then finds a widget of the open box by
 * object name. A slot with a _data() partner runs once per row, and cleanup() follows each run.
 * The main window and its box come from the fixture, and the tests on closing and ending also
 * watch when the box is destroyed.
 */
#include "AboutDriving.h"
#include "about/AboutBox.h"
#include "about/AboutSettings.h"
#include "assets/Assets.h"
#include "support/MainWindowFixture.h"

#include <QAccessible>
#include <QFontInfo>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <memory>

using aboutdriving::Link;

namespace {

// What a control shows, for comparing one about window with the next.
QString contentsOf(QWidget* control) {
    // A control that is not a label gives an empty string, so its contents never make two
    // snapshots differ; its place and tooltip still can.
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    return {};
}

// One named control's state, held by value, so that it can still be compared after the window it
// was read from has been deleted. The defaulted comparison makes two snapshots equal only when
// every field is.
struct ControlSnapshot {
    QString name;
    QString container;
    QRect geometry;
    QString contents;
    QString toolTip;
    bool operator==(const ControlSnapshot&) const = default;
};

// Takes the whole tree under the window, grandchildren included, in the order findChildren()
// gives. Lists compare position by position, so the same controls in another order make unequal
// lists.
QList<ControlSnapshot> snapshotOf(QWidget* window) {
    QList<ControlSnapshot> controls;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        // Nameless children are left out, as there would be no name to tell them apart by.
        if (control->objectName().isEmpty())
            continue;
        controls.append({control->objectName(), control->parentWidget()->objectName(),
                         control->geometry(), contentsOf(control), control->toolTip()});
    }
    return controls;
}

// One pixel is allowed for rounding. A window 247 high on an area 1080 high belongs at 416.5:
// placed at 416 its centre is 539, at 417 it is 540, and the area's own centre is 539, so both
// pass. geometry() leaves out the window's frame.
bool isCentredOn(QWidget* window, const QRect& screen) {
    const QPoint offCentre = window->geometry().center() - screen.center();
    return qAbs(offCentre.x()) <= 1 && qAbs(offCentre.y()) <= 1;
}

// What a screen reader reads of a control.
QString accessibleTextOf(QWidget* control) {
    // Qt keeps the interface and frees it itself, so it must not be deleted here.
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
}

// The pointer comes to rest on a point of a widget: the move, then the tooltip event that Qt sends
// once it has rested there. The tooltip that shows, or none.
QString toolTipShownAt(QWidget* widget, QPoint point) {
    aboutdriving::moveTo(widget, point);
    // The event is built by hand and sent synchronously, so no test has to wait out the time Qt
    // lets the pointer rest, and the tooltip can be read on the next line.
    QHelpEvent rest(QEvent::ToolTip, point, widget->mapToGlobal(point));
    QApplication::sendEvent(widget, &rest);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

} // namespace

// The about window as it opens, its controls and their texts, and its comings and goings.
class TestAboutBox : public MainWindowFixture {
    Q_OBJECT

private slots:
    void cleanup();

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
    void textsShowWhole_data();
    void textsShowWhole();
    void defaultFontUnlessTheDescriptionMustShrink_data();
    void defaultFontUnlessTheDescriptionMustShrink();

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

// Tooltips belong to the application, not to one window: one left showing could be read by the
// next row's toolTipShownAt(). This slot hides the fixture's own cleanup(), so that one has to be
// called from here.
void TestAboutBox::cleanup() {
    QToolTip::hideText();
    MainWindowFixture::cleanup();
}

// Gives null when the click opened no window or the window was not exposed within Qt's default
// waiting time, so callers check the result before they use it. With a box already open, it gives
// whatever window aboutBox() then reports.
QWidget* TestAboutBox::openByHelpButton() {
    aboutdriving::clickCentre(ui().helpButton);
    QWidget* window = mainWindow().aboutBox().window();
    if (window == nullptr || !QTest::qWaitForWindowExposed(window))
        return nullptr;
    return window;
}

// Searches the box that is open now, at any depth, and gives null when there is no box or no
// widget of that name.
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
    // Minimum and maximum both equal the size, which is what keeps the user from resizing the
    // window.
    QCOMPARE(window->minimumSize(), QSize(414, 247));
    QCOMPARE(window->maximumSize(), QSize(414, 247));

    const Qt::WindowFlags flags = window->windowFlags();
    // Window types share bits, so the type is compared whole: testFlag(Qt::Tool) would hold for a
    // splash screen as well.
    QCOMPARE(window->windowType(), Qt::Tool);
    // With this hint Qt adds no title bar buttons of its own choice, so the title and the close
    // button have to be asked for by the two flags checked next.
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
    QVERIFY(!flags.testFlag(Qt::FramelessWindowHint));

    // closeDeletesTheWindowAndEndsNothingElse() shows these two attributes at work.
    QVERIFY(!window->testAttribute(Qt::WA_QuitOnClose));
    QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
}

void TestAboutBox::controlsStandAtTheirPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("place"); // logical pixels inside the container

    // The 124 x 151 box less a border of two pixels on each side leaves 120 x 147, which
    // photographFillsItsBoxInsideTheBorder() requires to be the size of the picture. A change to
    // one needs the other.
    QTest::newRow("photograph, its height rounded to whole pixels")
        << "photo"
        << "aboutWindow" << QRect(9, 9, 124, 151);
    QTest::newRow("description") << "description"
                                 << "aboutWindow" << QRect(141, 9, 262, 160);
    QTest::newRow("frame") << "linksFrame"
                           << "aboutWindow" << QRect(9, 165, 393, 72);
    // The label ends at 20 + 59 = 79 in a frame 72 high, so the frame cuts off its last 7 rows.
    // That is harmless only while no ink falls there, which textsShowWhole() checks.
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
    // The container is checked first because geometry() counts from the parent's corner: the same
    // rectangle in another parent would be another place on screen.
    QCOMPARE(widget->parentWidget()->objectName(), container);
    QCOMPARE(widget->geometry(), place);
}

void TestAboutBox::textsAreTheProgramsOwn_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text"); // as a screen reader reads it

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
    // The captions are read from the settings, so a new address there needs no change here; the
    // words around them and the line break between the paragraphs are fixed.
    QTest::newRow("two sentences, one a paragraph, each finished by its link's caption")
        << "linkSentences"
        << QStringLiteral("Имеющие доступ к Интернету, могут сказать мне пару ласковых слов на ") +
               about::settings::ContactMailAddress.toString() +
               QStringLiteral("\nДругие программы Вы можете найти ") +
               about::settings::HomePageHost.toString();
}

void TestAboutBox::textsAreTheProgramsOwn() {
    QFETCH(QString, name);
    QFETCH(QString, text);

    QVERIFY(openByHelpButton() != nullptr);
    QWidget* widget = control(name);
    QVERIFY(widget != nullptr);
    QCOMPARE(accessibleTextOf(widget), text);
}

void TestAboutBox::toolTips_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("restOn"); // the control's middle, a link, or the sentences' words
    QTest::addColumn<QString>("toolTip");

    QTest::newRow("photograph, without the blanks the other tooltips have")
        << "photo"
        << "middle"
        << QStringLiteral("Здесь нет ничего интересного. Это просто моя фотография. И не надо "
                          "ковыряться мышкой у меня в носу !!!");
    QTest::newRow("mail link") << "linkSentences"
                               << "mail" << QStringLiteral(" Только без мата !!! ");
    QTest::newRow("home-page link, the author with a blank either side")
        << "linkSentences"
        << "home page"
        << QLatin1Char(' ') + about::settings::AuthorName.toString() + QLatin1Char(' ');
    // An empty expected text stands for no tooltip at all: toolTipShownAt() gives an empty string
    // when none is visible.
    QTest::newRow("description has none") << "description"
                                          << "middle" << QString();
    QTest::newRow("frame has none") << "linksFrame"
                                    << "middle" << QString();
    QTest::newRow("sentences' words have none") << "linkSentences"
                                                << "words" << QString();
    QTest::newRow("nor once the pointer has left a link for them")
        << "linkSentences"
        << "mail, then words" << QString();
    QTest::newRow("nor the other link's tooltip once the pointer has moved on to it")
        << "linkSentences"
        << "mail, then home page"
        << QLatin1Char(' ') + about::settings::AuthorName.toString() + QLatin1Char(' ');
}

void TestAboutBox::toolTips() {
    QFETCH(QString, name);
    QFETCH(QString, restOn);
    QFETCH(QString, toolTip);

    QWidget* about = openByHelpButton();
    QVERIFY(about != nullptr);
    QWidget* widget = control(name);
    QVERIFY(widget != nullptr);
    // Both links are located before the pointer moves, from the colours in a picture of the
    // window.
    const QPoint mail = aboutdriving::linkCentre(about, Link::Mail);
    const QPoint homePage = aboutdriving::linkCentre(about, Link::HomePage);
    // The first line starts with the sentences' words.
    const QPoint words(3, 4);
    // "middle" and "mail" must match whole and "words" may end a longer text; anything else means
    // the home-page link. So "mail, then words" ends on the words and "mail, then home page" on
    // the link, and a misspelt value in a new row would silently end there too.
    const QPoint at = restOn == QLatin1String("middle")         ? widget->rect().center()
                      : restOn == QLatin1String("mail")         ? mail
                      : restOn.endsWith(QLatin1String("words")) ? words
                                                                : homePage;
    // These rows first need the mail link's tooltip really showing, or its absence later would
    // prove nothing.
    if (restOn.startsWith(QLatin1String("mail, then"))) {
        QCOMPARE(toolTipShownAt(widget, mail), QStringLiteral(" Только без мата !!! "));
        // Off the link, its tooltip goes.
        aboutdriving::moveTo(widget, at);
        // Qt takes a tooltip down after a short delay, and the old one would still be read below
        // if the test did not wait. On the way to the other link there is no such wait: there the
        // new text has to take the old one's place.
        if (restOn.endsWith(QLatin1String("words")))
            QTRY_VERIFY(!QToolTip::isVisible());
    }
    QCOMPARE(toolTipShownAt(widget, at), toolTip);
}

void TestAboutBox::photographFillsItsBoxInsideTheBorder() {
    QVERIFY(openByHelpButton() != nullptr);
    auto* photo = qobject_cast<QLabel*>(control(QStringLiteral("photo")));
    QVERIFY(photo != nullptr);
    // The sunken two-pixel border, the photograph whole inside it.
    QCOMPARE(photo->frameShape(), QFrame::WinPanel);
    QCOMPARE(photo->frameShadow(), QFrame::Sunken);
    QCOMPARE(photo->contentsRect(), QRect(QPoint(2, 2), assets::kPhotographSize));
    // At a whole scale each of its pixels shows as a square of whole device pixels, unsmoothed.
    const QImage shown = aboutdriving::shownOf(photo);
    const int ratio = qRound(shown.devicePixelRatio());
    // A screen with a fractional scale stops the test here: at 1.5 the rounded ratio is 2 and the
    // two differ. The comparison pixel by pixel below holds only at whole scales.
    QCOMPARE(shown.devicePixelRatio(), qreal(ratio));
    // Logical pixels become device pixels: at ratio 2 the corner 2,2 moves to 4,4 and each side of
    // the picture doubles.
    const QRect inside(photo->contentsRect().topLeft() * ratio, assets::kPhotographSize * ratio);
    QImage photograph = shown.copy(inside);
    // The copy carries the window's ratio along, and QCOMPARE looks at the ratio of two images as
    // well as their pixels, so it is set back to 1.
    photograph.setDevicePixelRatio(1);
    QCOMPARE(photograph, assets::photograph()
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32)
                             .scaled(inside.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

void TestAboutBox::linksAreBlueWithTheHandCursor_data() {
    QTest::addColumn<Link>("link");
    QTest::newRow("mail link") << Link::Mail;
    QTest::newRow("home-page link") << Link::HomePage;
}

void TestAboutBox::linksAreBlueWithTheHandCursor() {
    QFETCH(Link, link);

    QWidget* about = openByHelpButton();
    QVERIFY(about != nullptr);
    QLabel* sentences = aboutdriving::sentencesOf(about);
    const QRect area = aboutdriving::linkArea(about, link);
    // The area is empty unless exactly two runs of link ink show, and its centre would then be no
    // point on a link.
    QVERIFY(area.isValid());

    // The desktop's pointing hand over the link, and the sentences' own pointer again off it.
    aboutdriving::moveTo(sentences, area.center());
    QCOMPARE(sentences->cursor().shape(), Qt::PointingHandCursor);
    aboutdriving::moveTo(sentences, QPoint(3, 4));
    QCOMPARE(sentences->cursor().shape(), Qt::ArrowCursor);

    // Pure blue, blended at the glyphs' edges with the grey background: never a pixel that leans
    // to red or green, and the glyphs' cores pure blue.
    const QImage shownSentences = aboutdriving::shownOf(sentences);
    const QList<QRect> runs = aboutdriving::linkRunsIn(shownSentences);
    // Checked before at(), which must not be given an index out of range. The runs come from the
    // top down, so the mail link is the first.
    QCOMPARE(runs.size(), 2);
    const QImage shown = shownSentences.copy(runs.at(link == Link::Mail ? 0 : 1));
    bool pureBlue = false;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb rgb = shown.pixel(x, y);
            // Blue over grey lowers red and green alike: half covered, a background of 240 gives
            // about 120, 120, 248. The bare background in the box passes too, with all three
            // equal. Antialiasing by subpixels would tint the edges and fail here.
            QCOMPARE(qRed(rgb), qGreen(rgb));
            QVERIFY(qBlue(rgb) >= qRed(rgb));
            // The mask drops the alpha byte. One fully covered pixel is enough, since thin strokes
            // may have few of them.
            pureBlue = pureBlue || (rgb & 0xFFFFFF) == 0x0000FF;
        }
    QVERIFY(pureBlue);
}

void TestAboutBox::textsShowWhole_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("links"); // the links' ink rather than the text's
    QTest::newRow("description within its box") << "description" << false;
    QTest::newRow("sentences within the frame") << "linkSentences" << false;
    QTest::newRow("links within the frame") << "linkSentences" << true;
}

// Each text shows as much ink in the window as the same text in a roomier box of its kind: none
// of it is cut off by its own box, by the frame or by the window.
void TestAboutBox::textsShowWhole() {
    QFETCH(QString, name);
    QFETCH(bool, links);

    QVERIFY(openByHelpButton() != nullptr);
    auto* label = qobject_cast<QLabel*>(control(name));
    QVERIFY(label != nullptr);
    // The copy has the same width, so its lines break at the same words, and 200 pixels more
    // height, so nothing is cut off at its foot.
    const std::unique_ptr<QLabel> roomy = aboutdriving::roomyCopyOf(label);

    const QImage shownImage = aboutdriving::shownOf(label);
    // Painted on the window's own background, since the antialiased edges blend with it and
    // another colour could move pixels across the limits that decide what counts as ink.
    const QImage roomyImage = ink::paintedOn(roomy.get(), ink::mostCommonColourOf(shownImage));
    if (links) {
        const QList<QRect> shown = aboutdriving::linkRunsIn(shownImage);
        QCOMPARE(shown.size(), 2);
        // Comparing the boxes run by run also catches a link that is whole but stands elsewhere
        // than in the copy.
        QCOMPARE(shown, aboutdriving::linkRunsIn(roomyImage));
        return;
    }
    const QRect shown = aboutdriving::boxOf(shownImage, aboutdriving::isTextInk);
    // Without this, two pictures with no text in them would compare as equal.
    QVERIFY(shown.isValid());
    // Both boxes count from the label's own corner. Were the last line cut by the frame, the
    // bottom edge here would be higher than in the copy.
    QCOMPARE(shown, aboutdriving::boxOf(roomyImage, aboutdriving::isTextInk));
}

void TestAboutBox::defaultFontUnlessTheDescriptionMustShrink_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("frame") << "linksFrame";
    QTest::newRow("sentences and their links") << "linkSentences";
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
    // Null for a widget that is not a label, which does no harm: only the description's row gets
    // past the return below.
    auto* description = qobject_cast<QLabel*>(widget);
    if (name != QLatin1String("description") || widget->font().pointSizeF() == design.pointSizeF())
        return;
    // Half a point larger, as large as it may be, the text would not have fitted.
    const std::unique_ptr<QLabel> larger = aboutdriving::roomyCopyOf(description);
    QFont font = description->font();
    // Half a point is platform::kShrinkStep, so a description that settled at 7.5 is measured here
    // at 8.
    font.setPointSizeF(font.pointSizeF() + 0.5);
    larger->setFont(font);
    // Wrapped to the label's width, the larger text must need more than its height; otherwise the
    // font was shrunk further than it had to be.
    QVERIFY(larger->heightForWidth(description->width()) > description->height());
}

void TestAboutBox::helpButtonOpensOneModelessOwnerlessBoxCentred() {
    // No box exists until the button is first clicked, so the one found next was made by that
    // click.
    QCOMPARE(mainWindow().aboutBox().window(), nullptr);
    QWidget* window = openByHelpButton();
    QVERIFY(window != nullptr);

    QCOMPARE(window->parentWidget(), nullptr);
    // The widget's parent and the native window's transient parent are separate links, and either
    // could tie the box to the main window, so both must be absent.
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
    // Far enough from the centre that a box centred again by the second click would be noticed.
    const QPoint moved = first->pos() + QPoint(-57, 31);
    first->move(moved);
    // The window system may carry out a move later, so the new place is waited for before the
    // second click.
    QTRY_COMPARE(first->pos(), moved);

    QWidget* second = openByHelpButton();
    QCOMPARE(second, first);
    QCOMPARE(second->pos(), moved);
    QVERIFY(second->isVisible());

    // Counts the windows on the application's side, which would show a second box even if
    // aboutBox() went on reporting the first.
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
    // Qt counts a minimised window as visible, so this line shows only that the box was not
    // hidden; the wait above shows that it was restored.
    QVERIFY(first->isVisible());
}

void TestAboutBox::closeDeletesTheWindowAndEndsNothingElse() {
    // With the main window hidden the about box is the only window on screen: were it one that
    // ends the program, closing it would be taken for the last window closing.
    mainWindow().hide();
    QSignalSpy lastWindowClosed(qApp, &QGuiApplication::lastWindowClosed);
    // Opened directly, because the help button is hidden along with the main window and cannot be
    // clicked.
    mainWindow().aboutBox().open();
    QPointer<QWidget> window = mainWindow().aboutBox().window();
    QVERIFY(window != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(window));

    QVERIFY(window->close());
    // The box is forgotten as soon as it closes, while the window itself is deleted later from the
    // event loop, which is why the next line waits.
    QCOMPARE(mainWindow().aboutBox().window(), nullptr);
    QTRY_VERIFY(window.isNull());
    // Read after that wait, so a signal raised while the events ran would have been counted.
    QCOMPARE(lastWindowClosed.count(), 0);
    // Only the window goes: the object that opens it stays a child of the main window, ready to
    // open another.
    QVERIFY(mainWindow().findChild<about::AboutBox*>() == &mainWindow().aboutBox());
}

void TestAboutBox::reopeningAfterCloseIsCentredWithTheSameContents() {
    QPointer<QWidget> first = openByHelpButton();
    QVERIFY(first != nullptr);
    const QList<ControlSnapshot> before = snapshotOf(first);
    // Photograph, description, frame and sentences. The count keeps two empty lists from passing
    // as equal, and a further named control has to be added to it.
    QCOMPARE(before.size(), 4);
    // Moved off centre, so that a box reopened at its last place would fail the check for the
    // centre.
    first->move(first->pos() + QPoint(40, -40));
    QVERIFY(first->close());
    // The first window has to be gone before the button is clicked again, so that what opens is a
    // new one.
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
    // The box has no parent widget to delete it, so it must be destroyed along with the main
    // window in some other way, and before destroyMainWindow() returns: nothing waits for it here.
    QVERIFY(window.isNull());
}

QTEST_MAIN(TestAboutBox)
#include "tst_aboutbox.moc"
