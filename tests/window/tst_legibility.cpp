#include "about/AboutBox.h"
#include "about/LinkLabel.h"
#include "about/WrappedText.h"
#include "color/ColorNameTable.h"
#include "output/ReadoutBox.h"
#include "pickers/NamedColorEntries.h"
#include "support/Ink.h"
#include "support/WindowDriving.h"
#include "window/MainWindowLayout.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QtMath>

#include <memory>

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

// The relative luminance of a colour, and the contrast of two, as the web's accessibility
// guidelines reckon them.
double luminanceOf(QRgb rgb) {
    auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}

double contrastOf(QRgb a, QRgb b) {
    const double lighter = std::max(luminanceOf(a), luminanceOf(b));
    const double darker = std::min(luminanceOf(a), luminanceOf(b));
    return (lighter + 0.05) / (darker + 0.05);
}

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
            most = std::max(most, contrastOf(shown.pixel(x, y), background));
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
        for (const DesktopFont& font : kDesktopFonts)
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
        auto* description = about->findChild<about::WrappedText*>(QStringLiteral("description"));
        QVERIFY(description->textHeight() <= description->height());
        return;
    }
    if (part == QLatin1String("links")) {
        auto* frame = about->findChild<QWidget*>(QStringLiteral("linksFrame"));
        auto* sentences = about->findChild<about::WrappedText*>(QStringLiteral("linkSentences"));
        QVERIFY(sentences->textHeight() <= sentences->height());
        for (const char* name : {"mailLink", "homePageLink"}) {
            auto* link = about->findChild<about::LinkLabel*>(QLatin1String(name));
            QVERIFY2(frame->contentsRect().contains(link->geometry()), name);
            // The link's blue ink shows in the frame as it paints by itself on the same ground.
            const auto isBlue = [](QRgb rgb) {
                return qBlue(rgb) > 128 && qRed(rgb) < 100;
            };
            const QImage shown = frame->grab(link->geometry()).toImage();
            const QImage alone =
                ink::paintedOn(link, ink::mostCommonColourOf(shown), QWidget::DrawChildren);
            QVERIFY2(ink::boxOf(shown, isBlue).size() == ink::boxOf(alone, isBlue).size(), name);
        }
        return;
    }
    // The offscreen platform opens no address, so a link's click brings up the notice.
    driving::clickAt(about->findChild<QWidget*>(QStringLiteral("mailLink")), QPoint(3, 3));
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
    // A dark theme: light text on dark backgrounds, as GNOME's dark theme gives.
    m_window.reset();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    dark.setColor(QPalette::Base, QColor(0x2A, 0x2A, 0x2A));
    dark.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
    dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEE));
    const QPalette before = QApplication::palette();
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
    QApplication::setPalette(before);
}

QTEST_MAIN(TestLegibility)
#include "tst_legibility.moc"
