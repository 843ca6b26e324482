#include "color/ColorFromText.h"
#include "color/ColorNameTable.h"
#include "color/ColorText.h"
#include "color/CssOnlyColorNames.h"
#include "pickers/NamedColorEntries.h"

#include <QColor>
#include <QTest>

#include <string>

using namespace color;

// A pasted text gives the colour it holds, or nothing.
class TestColorFromText : public QObject {
    Q_OBJECT

private slots:
    void acceptedForms_data();
    void acceptedForms();
    void refusedTexts_data();
    void refusedTexts();
    void everyTableNameGivesItsValue();
    void everyListTextGivesItsDatum();
    void everyCssNameGivesItsValue();
    void cssOnlyNamesAreNotInTheTable();
    void readoutsComeBackAsTheirValue();
    void hexWithoutTheSignIsHexOnlyWithALetter();
    void everyShortHexCodeDoublesItsDigits();
};

namespace {

std::optional<ColorValue> parse(const QByteArray& text) {
    return colorFromText(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
}

QByteArray bytes(std::string_view text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// Qt's upper case, an implementation of its own, Cyrillic included.
QByteArray upperCased(std::string_view text) {
    return QString::fromUtf8(bytes(text)).toUpper().toUtf8();
}

// What a paste gave, for a failure message: the value or "nothing".
QByteArray shown(std::optional<ColorValue> value) {
    return value ? QByteArray::number(*value) : QByteArray("nothing");
}

} // namespace

void TestColorFromText::acceptedForms_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("value");

    const int mediumPurple = compose(0x93, 0x70, 0xD8);
    QTest::newRow("hex code in upper case") << QByteArray("#9370D8") << mediumPurple;
    QTest::newRow("hex code in lower case") << QByteArray("#9370d8") << mediumPurple;
    QTest::newRow("hex code in mixed case") << QByteArray("#9370dD") << compose(0x93, 0x70, 0xDD);
    QTest::newRow("hex code without the sign") << QByteArray("9370d8") << mediumPurple;
    QTest::newRow("hex code without the sign, upper case") << QByteArray("9370D8") << mediumPurple;
    QTest::newRow("hex code whose only letter is last") << QByteArray("00000a") << 0x0A0000;
    QTest::newRow("hex code of digits alone with the sign")
        << QByteArray("#123456") << compose(0x12, 0x34, 0x56);
    QTest::newRow("red is the first pair") << QByteArray("#FF0000") << 255;
    QTest::newRow("blue is the last pair") << QByteArray("#0000FF") << 16711680;
    QTest::newRow("short hex doubles each digit")
        << QByteArray("#97D") << compose(0x99, 0x77, 0xDD);
    QTest::newRow("short hex in lower case") << QByteArray("#97d") << compose(0x99, 0x77, 0xDD);
    QTest::newRow("short hex without the sign") << QByteArray("97D") << compose(0x99, 0x77, 0xDD);
    QTest::newRow("short hex of digits with the sign")
        << QByteArray("#255") << compose(0x22, 0x55, 0x55);
    QTest::newRow("short hex white") << QByteArray("#fff") << kWhite;

    QTest::newRow("decimal readout") << QByteArray("14184595") << mediumPurple;
    QTest::newRow("decimal zero") << QByteArray("0") << kBlack;
    QTest::newRow("decimal red, three digits") << QByteArray("255") << 255;
    QTest::newRow("decimal six digits is not hex") << QByteArray("141845") << 141845;
    QTest::newRow("decimal largest") << QByteArray("16777215") << kWhite;

    QTest::newRow("table name") << QByteArray("mediumpurple") << 14184595;
    QTest::newRow("table name in upper case") << QByteArray("MEDIUMPURPLE") << 14184595;
    QTest::newRow("list text") << QByteArray("Aqua") << 16776960;
    QTest::newRow("list-only name cyan") << QByteArray("cyan") << 16776960;
    QTest::newRow("list-only name fuchsia") << QByteArray("fuchsia") << 16711935;
    QTest::newRow("list-only name magenta") << QByteArray("Magenta") << 16711935;
    QTest::newRow("joined table name") << QByteArray("cyan или aqua") << 16776960;
    QTest::newRow("joined name with Cyrillic capitals") << QByteArray("CYAN ИЛИ AQUA") << 16776960;
    QTest::newRow("joined name, Cyrillic in mixed case")
        << QByteArray("Magenta иЛи Fuchsia") << 16711935;
    QTest::newRow("table's own spelling lavendar") << QByteArray("lavendar") << 16443110;
    QTest::newRow("table's own spelling mediumauqamarine")
        << QByteArray("mediumauqamarine") << 11193702;
    QTest::newRow("table's lightgrey") << QByteArray("lightgrey") << compose(211, 211, 211);

    QTest::newRow("CSS lavender") << QByteArray("lavender") << compose(230, 230, 250);
    QTest::newRow("CSS mediumaquamarine")
        << QByteArray("mediumaquamarine") << compose(102, 205, 170);
    QTest::newRow("CSS grey") << QByteArray("grey") << compose(128, 128, 128);
    QTest::newRow("CSS darkgrey") << QByteArray("DarkGrey") << compose(169, 169, 169);
    QTest::newRow("CSS dimgrey") << QByteArray("dimgrey") << compose(105, 105, 105);
    QTest::newRow("CSS slategrey") << QByteArray("slategrey") << compose(112, 128, 144);
    QTest::newRow("CSS darkslategrey") << QByteArray("darkslategrey") << compose(47, 79, 79);
    QTest::newRow("CSS lightslategrey") << QByteArray("lightslategrey") << compose(119, 136, 153);
    QTest::newRow("CSS lightgray") << QByteArray("lightgray") << compose(211, 211, 211);
    QTest::newRow("CSS rebeccapurple") << QByteArray("RebeccaPurple") << compose(102, 51, 153);

    QTest::newRow("rgb with commas and blanks") << QByteArray("rgb(147, 112, 216)") << mediumPurple;
    QTest::newRow("rgb with commas alone") << QByteArray("rgb(147,112,216)") << mediumPurple;
    QTest::newRow("rgb with blanks around everything")
        << QByteArray("rgb(  147 ,112 ,\t216  )") << mediumPurple;
    QTest::newRow("rgb separated by blanks") << QByteArray("rgb(147 112 216)") << mediumPurple;
    QTest::newRow("rgb separated by runs of blanks")
        << QByteArray("rgb( 147   112\t216 )") << mediumPurple;
    QTest::newRow("rgb in upper case") << QByteArray("RGB(147, 112, 216)") << mediumPurple;
    QTest::newRow("rgb in mixed case") << QByteArray("Rgb(147,112,216)") << mediumPurple;
    QTest::newRow("rgb of the extremes") << QByteArray("rgb(0, 255, 0)") << 65280;
    QTest::newRow("rgb with leading zeros")
        << QByteArray("rgb(007, 00, 255)") << compose(7, 0, 255);

    QTest::newRow("blanks around a hex code") << QByteArray("  #9370D8  ") << mediumPurple;
    QTest::newRow("line break after a copied readout") << QByteArray("14184595\n") << mediumPurple;
    QTest::newRow("Windows line break after a name") << QByteArray("mediumpurple\r\n") << 14184595;
    QTest::newRow("tabs and line breaks around rgb")
        << QByteArray("\t\n rgb(147 112 216)\n\t") << mediumPurple;
}

void TestColorFromText::acceptedForms() {
    QFETCH(QByteArray, text);
    QFETCH(int, value);

    const std::optional<ColorValue> pasted = parse(text);
    QVERIFY2(pasted.has_value(), text.constData());
    QCOMPARE(*pasted, value);
}

void TestColorFromText::refusedTexts_data() {
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("blanks alone") << QByteArray(" \t\r\n ");
    QTest::newRow("a hundred thousand letters") << QByteArray(100000, 'a');
    QTest::newRow("a hundred thousand digits") << QByteArray(100000, '1');
    QTest::newRow("a colour in a hundred thousand blanks")
        << QByteArray(50000, ' ') + "red" + QByteArray(50000, ' ');
    QTest::newRow("NUL bytes") << QByteArray("\0\0\0", 3);
    QTest::newRow("a colour with a NUL after it") << QByteArray("red\0", 4);
    QTest::newRow("a colour with a NUL inside") << QByteArray("#93\0"
                                                              "0D8",
                                                              7);
    QTest::newRow("invalid UTF-8 bytes") << QByteArray("\xFF\xFE\xFD");
    QTest::newRow("a cut UTF-8 sequence") << QByteArray("cyan \xD0");
    QTest::newRow("an overlong UTF-8 form") << QByteArray("\xC0\xA3"
                                                          "fff");
    QTest::newRow("a UTF-8 surrogate") << QByteArray("\xED\xA0\x80");
    QTest::newRow("a colour with a stray UTF-8 byte") << QByteArray("red\x80");
    QTest::newRow("PNG signature") << QByteArray("\x89PNG\r\n\x1A\n", 8);

    QTest::newRow("the sign alone") << QByteArray("#");
    QTest::newRow("letters past f") << QByteArray("#GGGGGG");
    QTest::newRow("one letter past f") << QByteArray("#9370DG");
    QTest::newRow("letters past f without the sign") << QByteArray("gggggg");
    QTest::newRow("five hex digits") << QByteArray("#9370D");
    QTest::newRow("seven hex digits") << QByteArray("#9370D8F");
    QTest::newRow("four hex digits, with alpha") << QByteArray("#97DF");
    QTest::newRow("eight hex digits, with alpha") << QByteArray("#9370D8FF");
    QTest::newRow("two signs") << QByteArray("##9370D8");
    QTest::newRow("a blank after the sign") << QByteArray("# 9370D8");
    QTest::newRow("C hex prefix") << QByteArray("0x9370D8");

    QTest::newRow("one past the largest value") << QByteArray("16777216");
    QTest::newRow("far past the largest value") << QByteArray("99999999999999999999");
    QTest::newRow("a negative number") << QByteArray("-5");
    QTest::newRow("a plus sign") << QByteArray("+5");
    QTest::newRow("a leading zero") << QByteArray("0255");
    QTest::newRow("leading zeros, hex or decimal alike") << QByteArray("000255");
    QTest::newRow("two zeros") << QByteArray("00");
    QTest::newRow("a decimal fraction") << QByteArray("255.0");
    QTest::newRow("digits split by a blank") << QByteArray("141 84595");

    QTest::newRow("two hex codes") << QByteArray("#9370D8 #000000");
    QTest::newRow("two names") << QByteArray("red blue");
    QTest::newRow("two names on two lines") << QByteArray("red\nblue");
    QTest::newRow("two readouts") << QByteArray("255 0");
    QTest::newRow("a label before a name") << QByteArray("colour: red");
    QTest::newRow("a name inside a sentence") << QByteArray("I like red a lot");
    QTest::newRow("a CSS declaration") << QByteArray("color: #9370D8;");
    QTest::newRow("a name with a full stop") << QByteArray("red.");
    QTest::newRow("a name in quotes") << QByteArray("\"red\"");
    QTest::newRow("an unknown name") << QByteArray("reddish");
    QTest::newRow("a name with a blank inside") << QByteArray("medium purple");
    QTest::newRow("half a joined name") << QByteArray("cyan или");
    QTest::newRow("the joiner alone") << QByteArray("ИЛИ");
    QTest::newRow("a joined name turned round") << QByteArray("aqua или cyan");
    QTest::newRow("a joined name with two blanks") << QByteArray("cyan  или aqua");
    QTest::newRow("a joined name with a Latin joiner") << QByteArray("cyan or aqua");

    QTest::newRow("rgb above 255") << QByteArray("rgb(256, 0, 0)");
    QTest::newRow("rgb with four digits") << QByteArray("rgb(0255, 0, 0)");
    QTest::newRow("rgb with two levels") << QByteArray("rgb(1, 2)");
    QTest::newRow("rgb with four levels") << QByteArray("rgb(1, 2, 3, 4)");
    QTest::newRow("rgb with alpha after a slash") << QByteArray("rgb(1 2 3 / 50%)");
    QTest::newRow("rgb mixing commas and blanks") << QByteArray("rgb(1, 2 3)");
    QTest::newRow("rgb with an empty level") << QByteArray("rgb(1,,3)");
    QTest::newRow("rgb with a trailing comma") << QByteArray("rgb(1, 2, 3,)");
    QTest::newRow("rgb with a fraction") << QByteArray("rgb(1.5, 2, 3)");
    QTest::newRow("rgb with percentages") << QByteArray("rgb(10%, 0%, 0%)");
    QTest::newRow("rgb with a negative level") << QByteArray("rgb(-1, 2, 3)");
    QTest::newRow("rgb with a plus sign") << QByteArray("rgb(+1, 2, 3)");
    QTest::newRow("rgb without the closing bracket") << QByteArray("rgb(1, 2, 3");
    QTest::newRow("rgb with text after it") << QByteArray("rgb(1, 2, 3) red");
    QTest::newRow("rgb with a blank before the bracket") << QByteArray("rgb (1, 2, 3)");
    QTest::newRow("rgb empty") << QByteArray("rgb()");
    QTest::newRow("rgba") << QByteArray("rgba(1, 2, 3, 1)");
    QTest::newRow("hsl") << QByteArray("hsl(120, 100%, 50%)");
}

void TestColorFromText::refusedTexts() {
    QFETCH(QByteArray, text);

    const std::optional<ColorValue> pasted = parse(text);
    QVERIFY2(!pasted.has_value(), "gave " + shown(pasted));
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
        const std::optional<ColorValue> pasted = parse(cssName.toUtf8());
        if (!pasted || *pasted != expected)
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

// Whatever the readouts show, pasted back, is the colour they showed: the decimal readout and
// the hex code in both cases, across the whole range in a stride, and its edges.
void TestColorFromText::readoutsComeBackAsTheirValue() {
    constexpr ColorValue kStride = 997; // prime: the low bytes run through all their values
    constexpr ColorValue kEdges[] = {0,     1,     15,    16,       255,      256,   65535,
                                     65536, 65791, 65792, 16711680, 16777214, kWhite};
    // What went wrong with the value's readouts, or nothing.
    auto complaintAbout = [](ColorValue value) {
        const std::string forms[] = {decimalText(value), hexCode(value, LetterCase::Upper),
                                     hexCode(value, LetterCase::Lower)};
        for (const std::string& form : forms) {
            const std::optional<ColorValue> pasted = parse(bytes(form));
            if (!pasted || *pasted != value)
                return QStringLiteral("%1 gave %2, not %3")
                    .arg(QString::fromStdString(form), QString::fromLatin1(shown(pasted)))
                    .arg(value);
        }
        return QString();
    };
    for (ColorValue edge : kEdges)
        QVERIFY2(complaintAbout(edge).isEmpty(), qPrintable(complaintAbout(edge)));
    for (ColorValue value = 0; value <= kWhite; value += kStride)
        QVERIFY2(complaintAbout(value).isEmpty(), qPrintable(complaintAbout(value)));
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
                                        : digits.front() == '0' ? shown(std::nullopt)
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
                if (parse(code) != expected || parse(code.toLower()) != expected)
                    QFAIL(code.constData());
            }
        }
    }
}

QTEST_APPLESS_MAIN(TestColorFromText)
#include "tst_colorfromtext.moc"
