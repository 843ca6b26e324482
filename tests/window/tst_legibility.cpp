#include "about/AboutBox.h"
#include "about/AboutDriving.h"
#include "about/LinkColor.h"
#include "color/ColorNameTable.h"
#include "output/ReadoutBox.h"
#include "pickers/NamedColorEntries.h"
#include "platform/TextFit.h"
#include "support/Ink.h"
#include "support/Themes.h"
#include "support/WindowDriving.h"
#include "window/MainWindowLayout.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QtMath>

#include <algorithm>
#include <memory>
#include <span>

namespace {

// The fonts desktops give programs: a plain Debian, KDE, GNOME, and a metric-compatible face.
struct DesktopFont {
    const char* family;
    int pointSize;
};

constexpr DesktopFont kDesktopFonts[] = {
    {"DejaVu Sans", 9}, {"DejaVu Sans", 10},     {"Noto Sans", 10},
    {"Cantarell", 11},  {"Liberation Sans", 10},
};

// Faces that take the design size whole, or come down to the floor: a narrow serif, and a
// monospace face whose longest names do not fit even there.
constexpr DesktopFont kFaceOfEachSize[] = {{"Liberation Serif", 10}, {"DejaVu Sans Mono", 10}};
constexpr std::span<const DesktopFont> kEveryFont[] = {kDesktopFonts, kFaceOfEachSize};

QString nameOf(const DesktopFont& font) {
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(font.family)).arg(font.pointSize);
}

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Decimal values with many of each digit, within the colour range.
QStringList decimalTexts() {
    QStringList texts;
    for (char digit = '0'; digit <= '9'; ++digit) {
        const QString many(6, QLatin1Char(digit));
        const QString candidate = QStringLiteral("1") + QChar(std::min(digit, '6')) + many;
        texts << (candidate.toInt() <= 16777215 ? candidate : QStringLiteral("15") + many);
    }
    return texts << QStringLiteral("16777215");
}

// Hex codes of six of each digit, in both cases.
QStringList hexTexts() {
    QStringList texts;
    for (const QChar c : QStringLiteral("0123456789ABCDEF")) {
        texts << QLatin1Char('#') + QString(6, c);
        if (c.isLetter())
            texts << QLatin1Char('#') + QString(6, c.toLower());
    }
    return texts;
}

// Every text the name box can show: the table's names, and the list entries' own texts.
QStringList nameTexts() {
    QStringList texts;
    for (const color::NamedColor& named : color::ColorNameTable)
        texts << fromUtf8(named.name);
    for (const std::string_view text : named_list::kEntryTexts)
        texts << fromUtf8(text);
    return texts;
}

// Of a control's own kind, with its font and palette, and room to spare.
std::unique_ptr<QWidget> roomyCopyOf(QWidget* control, const QString& text) {
    std::unique_ptr<QWidget> copy;
    if (auto* box = qobject_cast<output::ReadoutBox*>(control)) {
        auto roomy = std::make_unique<output::ReadoutBox>();
        roomy->showText(text);
        roomy->setTextMargins(box->textMargins());
        roomy->setAlignment(box->alignment());
        copy = std::move(roomy);
    } else if (auto* radio = qobject_cast<QRadioButton*>(control)) {
        auto roomy = std::make_unique<QRadioButton>(text);
        roomy->setChecked(radio->isChecked());
        copy = std::move(roomy);
    } else if (qobject_cast<QPushButton*>(control) != nullptr) {
        copy = std::make_unique<QPushButton>(text);
    } else {
        copy = std::make_unique<QGroupBox>(text);
    }
    copy->setFont(control->font());
    copy->setPalette(control->palette());
    // As high, so that the text stands at the same height to the device pixel at any scale.
    copy->resize(control->width() + 120, control->height());
    return copy;
}

using about::contrastRatio;

constexpr qreal kRoundingSlack = 1e-9;

using themes::darkPalette;
using themes::PaletteKept;

// Of the pixels a box shows inside its frame, the one that stands out most from its background:
// its text's.
double textContrastIn(QWidget* box) {
    const QImage shown = box->grab().toImage();
    const int frame = qCeil((box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 1) *
                            shown.devicePixelRatio());
    const QRect inside = shown.rect().adjusted(frame, frame, -frame, -frame);
    const QRgb background = box->palette().color(QPalette::Base).rgb();
    double most = 1;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            most = std::max(most, contrastRatio(shown.pixel(x, y), background));
    return most;
}

} // namespace

// Every caption and readout of both windows shows whole in its fixed place, whatever font the
// desktop gives the program and whatever the screen's scale: the same text in a roomier control
// of the same kind shows no more ink. The level boxes read on every theme.
class TestLegibility : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void textsShowWhole_data();
    void textsShowWhole();
    void aboutBoxShowsWhole_data();
    void aboutBoxShowsWhole();
    void aboutLinksRead_data();
    void aboutLinksRead();
    void nameBoxShowsTheFaceOfTheLargestSizeEveryNameFits_data();
    void nameBoxShowsTheFaceOfTheLargestSizeEveryNameFits();
    void windowKeepsItsSize_data();
    void windowKeepsItsSize();
    void levelBoxesReadOnADarkTheme();

private:
    // The main window as it opens on a desktop whose font that is.
    MainWindow& windowWith(const QString& fontName);
    QWidget* openAbout();

    QString m_fontName;
    std::unique_ptr<MainWindow> m_window;
};

void TestLegibility::cleanup() {
    // The window stays for the next row while the font does; the about box goes.
    if (m_window && m_window->aboutBox().window() != nullptr)
        m_window->aboutBox().window()->close();
}

MainWindow& TestLegibility::windowWith(const QString& fontName) {
    if (!m_window || fontName != m_fontName) {
        m_window.reset();
        for (const std::span<const DesktopFont> fonts : kEveryFont)
            for (const DesktopFont& font : fonts)
                if (nameOf(font) == fontName)
                    QApplication::setFont(QFont(QString::fromLatin1(font.family), font.pointSize));
        m_fontName = fontName;
        m_window = std::make_unique<MainWindow>();
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            qWarning("the main window was not shown");
    }
    return *m_window;
}

QWidget* TestLegibility::openAbout() {
    m_window->aboutBox().open();
    QWidget* about = m_window->aboutBox().window();
    if (about == nullptr || !QTest::qWaitForWindowExposed(about))
        return nullptr;
    return about;
}

void TestLegibility::textsShowWhole_data() {
    QTest::addColumn<QString>("font");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("texts"); // shown in turn; none for a caption of its own

    const QStringList levels = [] {
        QStringList all;
        for (int level = 0; level <= 255; ++level)
            all << QString::number(level);
        return all;
    }();
    const QStringList captions = {"viewFrame",         "swatchViewChoice", "listViewChoice",
                                  "paletteViewChoice", "helpButton",       "exitButton",
                                  "copyButton"};
    for (const DesktopFont& desktop : kDesktopFonts) {
        const QString font = nameOf(desktop);
        for (const QString& control : captions)
            QTest::addRow("%s: %s", qPrintable(font), qPrintable(control))
                << font << control << QStringList{};
        for (const char* box : {"redLevelBox", "greenLevelBox", "blueLevelBox"})
            QTest::addRow("%s: %s, 0 to 255", qPrintable(font), box) << font << box << levels;
        for (const QString& text : decimalTexts())
            QTest::addRow("%s: decimalBox '%s'", qPrintable(font), qPrintable(text))
                << font << "decimalBox" << QStringList{text};
        for (const QString& text : hexTexts())
            QTest::addRow("%s: hexBox '%s'", qPrintable(font), qPrintable(text))
                << font << "hexBox" << QStringList{text};
        for (const QString& text : nameTexts())
            QTest::addRow("%s: nameBox '%s'", qPrintable(font), qPrintable(text))
                << font << "nameBox" << QStringList{text};
    }
}

void TestLegibility::textsShowWhole() {
    QFETCH(QString, font);
    QFETCH(QString, control);
    QFETCH(QStringList, texts);

    auto* widget = windowWith(font).findChild<QWidget*>(control);
    QVERIFY(widget != nullptr);
    if (texts.isEmpty()) {
        const auto* button = qobject_cast<QAbstractButton*>(widget);
        texts << (button != nullptr ? button->text() : qobject_cast<QGroupBox*>(widget)->title());
    }
    for (const QString& text : texts) {
        if (auto* box = qobject_cast<output::ReadoutBox*>(widget))
            box->showText(text);
        const std::unique_ptr<QWidget> roomy = roomyCopyOf(widget, text);
        const QRect ink = ink::inkOf(widget);
        QVERIFY2(ink.isValid(), qPrintable(QStringLiteral("'%1' shows no ink").arg(text)));
        // Cut at the top or the bottom, a text runs into the edge.
        const QRect inside =
            QRect(QPoint(0, 0), widget->size() * widget->devicePixelRatioF()).adjusted(0, 1, 0, -1);
        QVERIFY2(inside.contains(ink),
                 qPrintable(QStringLiteral("'%1' reaches the top or the bottom").arg(text)));
        QVERIFY2(ink.size() == ink::inkOf(roomy.get()).size(),
                 qPrintable(QStringLiteral("'%1' is cut: %2 x %3 of ink, %4 x %5 with room")
                                .arg(text)
                                .arg(ink.width())
                                .arg(ink.height())
                                .arg(ink::inkOf(roomy.get()).width())
                                .arg(ink::inkOf(roomy.get()).height())));
    }
}

void TestLegibility::aboutBoxShowsWhole_data() {
    QTest::addColumn<QString>("font");
    QTest::addColumn<QString>("part");
    for (const DesktopFont& desktop : kDesktopFonts)
        for (const char* part : {"description", "links", "notice"})
            QTest::addRow("%s: %s", qPrintable(nameOf(desktop)), part) << nameOf(desktop) << part;
}

void TestLegibility::aboutBoxShowsWhole() {
    QFETCH(QString, font);
    QFETCH(QString, part);

    windowWith(font);
    QWidget* about = openAbout();
    QVERIFY(about != nullptr);
    if (part == QLatin1String("description")) {
        auto* description = about->findChild<QLabel*>(QStringLiteral("description"));
        QVERIFY(description->heightForWidth(description->width()) <= description->height());
        return;
    }
    if (part == QLatin1String("links")) {
        // Their lines fit above the frame's lower edge, and they show as much ink, the links' and
        // the words', as with room to spare.
        QLabel* sentences = aboutdriving::sentencesOf(about);
        const int room =
            std::min(sentences->height(),
                     sentences->parentWidget()->contentsRect().bottom() + 1 - sentences->y());
        QVERIFY(sentences->heightForWidth(sentences->width()) <= room);
        const QImage shown = aboutdriving::shownOf(sentences);
        const std::unique_ptr<QLabel> roomy = aboutdriving::roomyCopyOf(sentences);
        const QImage roomyImage = ink::paintedOn(roomy.get(), ink::mostCommonColourOf(shown));
        // At a fractional scale the window shows them at a fraction of a device pixel.
        const QList<QRect> links = aboutdriving::linkRunsIn(shown);
        const QList<QRect> roomyLinks = aboutdriving::linkRunsIn(roomyImage);
        QCOMPARE(links.size(), roomyLinks.size());
        for (qsizetype i = 0; i < links.size(); ++i)
            QVERIFY(aboutdriving::sameToAPixel(links.at(i), roomyLinks.at(i)));
        QVERIFY(aboutdriving::sameToAPixel(ink::boxOf(shown, aboutdriving::isTextInk),
                                           ink::boxOf(roomyImage, aboutdriving::isTextInk)));
        for (const aboutdriving::Link link :
             {aboutdriving::Link::Mail, aboutdriving::Link::HomePage}) {
            const QString problem = aboutdriving::linkFinishingProblem(about, link);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }
        return;
    }
    // The offscreen platform opens no address, so a link's click brings up the notice.
    aboutdriving::clickLink(about, aboutdriving::Link::Mail);
    auto* notice = about->findChild<QMessageBox*>();
    QVERIFY(notice != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(notice));
    for (const QLabel* label : notice->findChildren<QLabel*>()) {
        if (label->text().isEmpty())
            continue;
        const int needed =
            label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
        QVERIFY2(label->sizeHint().width() <= label->width() || label->wordWrap(),
                 qPrintable(label->text()));
        QVERIFY2(needed <= label->height(), qPrintable(label->text()));
    }
    notice->close();
}

void TestLegibility::aboutLinksRead_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<bool>("switchedWhileOpen"); // from the default palette, the box open
    QTest::addColumn<QColor>("ink"); // the links' colour; none for a blue lighter than pure blue

    const QPalette light = QApplication::palette();
    QTest::newRow("light palette: pure blue") << light << false << QColor(about::kPureBlue);
    QTest::newRow("Adwaita-dark, whose link colour is too dark: a lighter blue")
        << darkPalette() << false << QColor();
    QTest::newRow("Adwaita-dark switched to while the box is open")
        << darkPalette() << true << QColor();
    QPalette lightLinks = darkPalette();
    lightLinks.setColor(QPalette::Link, QColor(0x8A, 0xB4, 0xF8));
    QTest::newRow("dark palette with a light link colour: the theme's own")
        << lightLinks << false << lightLinks.color(QPalette::Link);
}

// The links read on the ground they stand on, light or dark: the most their ink stands out from
// it reaches 4.5 : 1.
void TestLegibility::aboutLinksRead() {
    QFETCH(QPalette, palette);
    QFETCH(bool, switchedWhileOpen);
    QFETCH(QColor, ink);

    m_window.reset();
    const PaletteKept kept;
    if (!switchedWhileOpen)
        QApplication::setPalette(palette);
    windowWith(nameOf(kDesktopFonts[0]));
    QWidget* about = openAbout();
    QVERIFY(about != nullptr);
    if (switchedWhileOpen) {
        QApplication::setPalette(palette);
        // The open windows hear of it a moment later.
        QTRY_COMPARE(about->palette().color(QPalette::Window), palette.color(QPalette::Window));
    }

    QLabel* sentences = aboutdriving::sentencesOf(about);
    const QImage shown = aboutdriving::shownOf(sentences);
    const QRgb ground = sentences->palette().color(QPalette::Window).rgb();
    const QList<QRect> runs = aboutdriving::linkRunsIn(shown);
    QCOMPARE(runs.size(), 2);
    for (const QRect& run : runs) {
        QRgb boldest = ground;
        for (int y = run.top(); y <= run.bottom(); ++y)
            for (int x = run.left(); x <= run.right(); ++x)
                if (contrastRatio(shown.pixel(x, y), ground) > contrastRatio(boldest, ground))
                    boldest = shown.pixel(x, y);
        const double contrast = contrastRatio(boldest, ground);
        QVERIFY2(contrast >= about::kLegibleContrast,
                 qPrintable(QStringLiteral("a link in %1 on %2: %3 : 1")
                                .arg(QColor(boldest).name(), QColor(ground).name())
                                .arg(contrast, 0, 'f', 2)));
        if (ink.isValid())
            QCOMPARE(QColor(boldest).name(), ink.name());
        else
            QVERIFY2(qBlue(boldest) == 255 && qRed(boldest) == qGreen(boldest) && qRed(boldest) > 0,
                     qPrintable(QColor(boldest).name()));
    }
}

void TestLegibility::nameBoxShowsTheFaceOfTheLargestSizeEveryNameFits_data() {
    QTest::addColumn<QString>("font");
    for (const std::span<const DesktopFont> fonts : kEveryFont)
        for (const DesktopFont& desktop : fonts)
            QTest::addRow("%s", qPrintable(nameOf(desktop))) << nameOf(desktop);
}

// The box shows the face of the largest size, from the design size down by half points, at which
// every name it may show shows whole in it, and the floor's where none does, from the window's
// first frame.
void TestLegibility::nameBoxShowsTheFaceOfTheLargestSizeEveryNameFits() {
    QFETCH(QString, font);

    output::ReadoutBox* box = windowWith(font).controls().nameBox;
    const QFont design = platform::designFont(QApplication::font());
    const auto inPointsHere = [&design](qreal designPoints) {
        return design.pointSizeF() * designPoints / platform::kDesignPointSize;
    };
    const QStringList names = nameTexts();
    QFont largest = design;
    while (largest.pointSizeF() - inPointsHere(platform::kShrinkStep) >=
               inPointsHere(platform::kLegiblePointSize) - kRoundingSlack &&
           !std::all_of(names.begin(), names.end(),
                        [&](const QString& name) { return box->showsWhole(name, largest); }))
        largest.setPointSizeF(largest.pointSizeF() - inPointsHere(platform::kShrinkStep));

    QCOMPARE(QRawFont::fromFont(box->font()), QRawFont::fromFont(largest));
}

void TestLegibility::windowKeepsItsSize_data() {
    QTest::addColumn<QString>("font");
    for (const DesktopFont& desktop : kDesktopFonts)
        QTest::addRow("%s", qPrintable(nameOf(desktop))) << nameOf(desktop);
}

void TestLegibility::windowKeepsItsSize() {
    QFETCH(QString, font);
    // Places and sizes stay as they were drawn; the screen's scale enlarges them all together.
    MainWindow& window = windowWith(font);
    const QSize size = twips::toPixels(layout::kWindow.place).size();
    QCOMPARE(window.size(), size);
    QCOMPARE(window.controls().nameBox->geometry(), twips::toPixels(layout::kNameBox.place));
    const QImage drawn = window.grab().toImage();
    QCOMPARE(drawn.size(), (QSizeF(size) * window.devicePixelRatioF()).toSize());
}

void TestLegibility::levelBoxesReadOnADarkTheme() {
    m_window.reset();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QPalette dark = darkPalette();
    const PaletteKept kept;
    QApplication::setPalette(dark);
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The level boxes keep their pastel backgrounds, and their digits a colour that reads on them.
    for (output::ReadoutBox* box : {window.controls().redLevelBox, window.controls().greenLevelBox,
                                    window.controls().blueLevelBox}) {
        const double contrast = textContrastIn(box);
        QVERIFY2(
            contrast >= 4.5,
            qPrintable(QStringLiteral("%1: contrast %2").arg(box->objectName()).arg(contrast)));
    }
    // The rest follows the theme: light digits on its dark base.
    QCOMPARE(window.controls().decimalBox->palette().color(QPalette::Text),
             dark.color(QPalette::Text));
    QVERIFY(textContrastIn(window.controls().decimalBox) >= 4.5);
}

QTEST_MAIN(TestLegibility)
#include "tst_legibility.moc"
