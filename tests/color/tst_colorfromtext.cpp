#include "PasteCases.h"
#include "color/ColorForms.h"
#include "color/ColorFromText.h"
#include "color/ColorNameTable.h"
#include "color/ColorText.h"
#include "color/CssOnlyColorNames.h"
#include "pickers/NamedColorEntries.h"

#include <QColor>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace color;

// A pasted text gives the colour it holds, tells a translucent colour apart, or gives nothing.
class TestColorFromText : public QObject {
    Q_OBJECT

private slots:
    void acceptedForms_data();
    void acceptedForms();
    void translucentColoursAreTheirOwnOutcome_data();
    void translucentColoursAreTheirOwnOutcome();
    void refusedTexts_data();
    void refusedTexts();
    void everyTableNameGivesItsValue();
    void everyListTextGivesItsDatum();
    void everyCssNameGivesItsValue();
    void cssOnlyNamesAreNotInTheTable();
    void everyFormPastesBack_data();
    void everyFormPastesBack();
    void hexWithoutTheSignIsHexOnlyWithALetter();
    void everyShortHexCodeDoublesItsDigits();
};

namespace {

PastedColor parse(const QByteArray& text) {
    return colorFromText(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
}

QByteArray bytes(std::string_view text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// Qt's upper case, an implementation of its own, Cyrillic included.
QByteArray upperCased(std::string_view text) {
    return QString::fromUtf8(bytes(text)).toUpper().toUtf8();
}

PastedColor opaque(ColorValue value) {
    return {PasteOutcome::Color, value};
}

// What a paste gave, for comparisons and failure messages: the value, and whether it was brought
// into sRGB; "translucent" or "nothing".
QByteArray shown(const PastedColor& pasted) {
    switch (pasted.outcome) {
    case PasteOutcome::Color:
        return QByteArray::number(pasted.value) + (pasted.outOfGamut ? " from outside sRGB" : "");
    case PasteOutcome::Translucent:
        return "translucent";
    case PasteOutcome::NoColor:
        break;
    }
    return "nothing";
}

QByteArray shown(ColorValue value) {
    return shown(opaque(value));
}

// The largest difference between two colours' levels.
int levelDistance(ColorValue first, ColorValue second) {
    return std::max({std::abs(redOf(first) - redOf(second)),
                     std::abs(greenOf(first) - greenOf(second)),
                     std::abs(blueOf(first) - blueOf(second))});
}

// The colour that CSS Color 4 gives "hsl(h, s%, l%)" of whole numbers, worked in floating point:
// each level L - S min(L, 1 - L) max(-1, min(k - 3, 9 - k, 1)), k = (n + h / 30) mod 12, times
// 255 and rounded, a half up. Whole numbers put every level at least 1/200000 from a half, far
// more than floating point errs by.
ColorValue cssValueOfHsl(const std::string& text) {
    int hue = 0;
    int saturation = 0;
    int lightness = 0;
    if (std::sscanf(text.c_str(), "hsl(%d, %d%%, %d%%)", &hue, &saturation, &lightness) != 3)
        return -1;
    const double s = saturation / 100.0;
    const double l = lightness / 100.0;
    auto level = [&](double n) {
        const double k = std::fmod(n + hue / 30.0, 12.0);
        const double f = l - s * std::min(l, 1 - l) * std::max(-1.0, std::min({k - 3, 9 - k, 1.0}));
        return static_cast<ColorLevel>(std::floor(f * 255 + 0.5 + 1e-9));
    };
    return compose(level(0), level(8), level(4));
}

} // namespace

void TestColorFromText::acceptedForms_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("value");

    for (const paste_cases::Accepted& accepted : paste_cases::kAccepted)
        QTest::newRow(accepted.row) << bytes(accepted.text) << accepted.value;
}

void TestColorFromText::acceptedForms() {
    QFETCH(QByteArray, text);
    QFETCH(int, value);

    QCOMPARE(shown(parse(text)), shown(opaque(value)));
}

void TestColorFromText::translucentColoursAreTheirOwnOutcome_data() {
    QTest::addColumn<QByteArray>("text");

    for (const paste_cases::Refused& translucent : paste_cases::kTranslucent)
        QTest::newRow(translucent.row) << bytes(translucent.text);
}

void TestColorFromText::translucentColoursAreTheirOwnOutcome() {
    QFETCH(QByteArray, text);

    QCOMPARE(shown(parse(text)), shown({PasteOutcome::Translucent}));
}

void TestColorFromText::refusedTexts_data() {
    QTest::addColumn<QByteArray>("text");

    for (const paste_cases::Refused& refused : paste_cases::kRefused)
        QTest::newRow(refused.row) << bytes(refused.text);
    for (const paste_cases::LongText& text : paste_cases::kLongTexts)
        QTest::newRow(text.row) << bytes(text.text());
}

void TestColorFromText::refusedTexts() {
    QFETCH(QByteArray, text);

    QCOMPARE(shown(parse(text)), shown({PasteOutcome::NoColor}));
}

void TestColorFromText::everyTableNameGivesItsValue() {
    for (const NamedColor& named : ColorNameTable) {
        const QByteArray name = bytes(named.name);
        QCOMPARE(shown(parse(name)), shown(named.value));
        QCOMPARE(shown(parse(upperCased(named.name))), shown(named.value));
        QCOMPARE(shown(parse(" " + name + "\n")), shown(named.value));
    }
}

void TestColorFromText::everyListTextGivesItsDatum() {
    for (std::size_t i = 0; i < named_list::kEntryTexts.size(); ++i) {
        const std::string_view text = named_list::kEntryTexts[i];
        const ColorValue datum = named_list::kEntryData[i];
        QCOMPARE(shown(parse(bytes(text))), shown(datum));
        QCOMPARE(shown(parse(upperCased(text))), shown(datum));
    }
}

// Qt's own table of the CSS colour names, checked against the parser: every CSS name gives its
// CSS value, except where the colour name table keeps a value of its own.
void TestColorFromText::everyCssNameGivesItsValue() {
    struct OwnValue {
        const char* name;
        int value;
    };
    constexpr OwnValue kTableKeepsItsOwn[] = {
        {"mediumpurple", compose(0x93, 0x70, 0xD8)},
        {"palevioletred", compose(0xD8, 0x70, 0x93)},
        {"olivedrab", compose(0x68, 0x8E, 0x23)},
    };

    const QStringList cssNames = QColor::colorNames();
    QVERIFY2(cssNames.size() >= 147, "Qt's table of CSS names is not the whole list");
    for (const QString& cssName : cssNames) {
        if (cssName == QLatin1String("transparent"))
            continue; // a name with no colour of its own
        const QColor css(cssName);
        int expected =
            compose(static_cast<ColorLevel>(css.red()), static_cast<ColorLevel>(css.green()),
                    static_cast<ColorLevel>(css.blue()));
        for (const OwnValue& own : kTableKeepsItsOwn)
            if (cssName == QLatin1String(own.name))
                expected = own.value;
        const PastedColor pasted = parse(cssName.toUtf8());
        if (pasted != opaque(expected))
            QFAIL(qPrintable(QStringLiteral("%1 gave %2, not %3")
                                 .arg(cssName, QString::fromLatin1(shown(pasted)))
                                 .arg(expected)));
    }
}

// A CSS-only name that the table had as well would be answered with the table's value, and its
// own entry would be dead.
void TestColorFromText::cssOnlyNamesAreNotInTheTable() {
    for (const NamedColor& css : CssOnlyColorNames) {
        for (const NamedColor& named : ColorNameTable)
            QVERIFY2(named.name != css.name, css.name.data());
        QCOMPARE(shown(parse(bytes(css.name))), shown(css.value));
    }
}

void TestColorFromText::everyFormPastesBack_data() {
    QTest::addColumn<int>("form");
    QTest::addColumn<int>("letterCase");

    for (const ColorFormEntry& entry : kColorForms) {
        for (const LetterCase letterCase : {LetterCase::Upper, LetterCase::Lower}) {
            const QByteArray row =
                QByteArray(entry.shortName.data(), qsizetype(entry.shortName.size())) +
                (letterCase == LetterCase::Upper ? ", upper case" : ", lower case");
            QTest::newRow(row.constData()) << int(entry.form) << int(letterCase);
        }
    }
}

// Every form, written in either case and pasted back, is the colour it was written from, and none
// of them reads as lying outside sRGB: for every named colour, the edges of the range and the
// range in a stride (tst_everycolourpastesback takes every colour). hsl() in whole degrees and
// percents cannot tell every colour from its neighbours, so it comes back as the colour that
// CSS gives the text it wrote, by the formula in floating point here, and no level further than
// its rounding allows: half a percent of lightness (1.3 levels), of saturation (0.6, and 1.3 more
// through the lightness it scales) and half a degree of hue (2.1), with the last rounding at most
// 5.8 levels, so 5.
void TestColorFromText::everyFormPastesBack() {
    QFETCH(int, form);
    QFETCH(int, letterCase);

    constexpr ColorValue kStride = 997; // prime: the low bytes run through all their values
    std::vector<ColorValue> values = {0,     1,     15,    16,       255,      256,   65535,
                                      65536, 65791, 65792, 16711680, 16777214, kWhite};
    for (const NamedColor& named : ColorNameTable)
        values.push_back(named.value);
    for (ColorValue value = 0; value <= kWhite; value += kStride)
        values.push_back(value);

    for (const ColorValue value : values) {
        const std::string text = colorInForm(ColorForm(form), value, LetterCase(letterCase));
        if (ColorForm(form) == ColorForm::Name && text.empty())
            continue; // a colour without a name
        if (ColorForm(form) == ColorForm::HexDigits &&
            text.find_first_not_of("0123456789") == std::string::npos)
            continue; // digits alone are the decimal readout, as the test below checks
        const ColorValue expected =
            ColorForm(form) == ColorForm::CssHsl ? cssValueOfHsl(text) : value;
        const PastedColor pasted = parse(bytes(text));
        if (pasted != opaque(expected) || levelDistance(pasted.value, value) > 5)
            QFAIL(qPrintable(QStringLiteral("%1 of %2 gave %3, not %4, %5 levels away")
                                 .arg(QString::fromStdString(text))
                                 .arg(value)
                                 .arg(QString::fromLatin1(shown(pasted)))
                                 .arg(expected)
                                 .arg(levelDistance(pasted.value, value))));
    }
}

// A hex code that lost its "#" is hex when it has a letter; digits alone are the decimal
// readout, and with a leading zero nothing.
void TestColorFromText::hexWithoutTheSignIsHexOnlyWithALetter() {
    constexpr ColorValue kStride = 4099;
    for (ColorValue value = 0; value <= kWhite; value += kStride) {
        for (LetterCase letterCase : {LetterCase::Upper, LetterCase::Lower}) {
            const std::string digits = hexCode(value, letterCase).substr(1);
            const bool hasLetter = digits.find_first_not_of("0123456789") != std::string::npos;
            // Digits alone: the decimal number they spell, or nothing with a leading zero.
            const QByteArray expected = hasLetter               ? shown(value)
                                        : digits.front() == '0' ? shown(PastedColor{})
                                                                : QByteArray(digits.c_str());
            const QByteArray pasted = shown(parse(bytes(digits)));
            if (pasted != expected)
                QFAIL(
                    qPrintable(QStringLiteral("%1 gave %2, not %3")
                                   .arg(QString::fromStdString(digits), QString::fromLatin1(pasted),
                                        QString::fromLatin1(expected))));
        }
    }
}

void TestColorFromText::everyShortHexCodeDoublesItsDigits() {
    constexpr char kDigits[] = "0123456789ABCDEF";
    for (int red = 0; red < 16; ++red) {
        for (int green = 0; green < 16; ++green) {
            for (int blue = 0; blue < 16; ++blue) {
                const QByteArray code =
                    QByteArray("#") + kDigits[red] + kDigits[green] + kDigits[blue];
                const int expected =
                    compose(static_cast<ColorLevel>(red * 17), static_cast<ColorLevel>(green * 17),
                            static_cast<ColorLevel>(blue * 17));
                if (parse(code) != opaque(expected) || parse(code.toLower()) != opaque(expected))
                    QFAIL(code.constData());
            }
        }
    }
}

QTEST_APPLESS_MAIN(TestColorFromText)
#include "tst_colorfromtext.moc"
