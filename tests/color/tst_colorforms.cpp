/*
 * Checks the text written for a colour in each entry of kColorForms against texts written out by
 * hand. A data function fills a table of rows, with a colour value, a letter case and a list of
 * expected texts, and the test function then runs once per row. The two are tied by column names
 * and types, and the list is tied to kColorForms by position alone. A change to the order or
 * number of the forms therefore has to be made in every row here and in kMediumPurpleForms too.
 */
#include "color/ColorForms.h"
#include "support/MediumPurpleForms.h"

#include <QTest>

using namespace color;

// The forms a colour is copied in: each written as the language it is for writes it.
class TestColorForms : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs this with formsOfAColour by the "_data" suffix and calls it first, so renaming
    // one without the other leaves the test without its rows.
    void formsOfAColour_data();
    void formsOfAColour();
};

// The expected texts are literals rather than results of the program's own conversions, so an
// error there cannot cancel itself out. The last text in a row is the name, and an empty string
// there expects that the colour has none.
void TestColorForms::formsOfAColour_data() {
    // The value keeps red in its lowest byte, then green, then blue: 197121 is 3 * 65536 + 2 * 256
    // + 1, which is the colour 1, 2, 3.
    QTest::addColumn<int>("value");
    // Only the hex digits follow this flag. The "&H" and "RGB" stay in capitals in the lower-case
    // rows, and the names stay in small letters in the upper-case ones.
    QTest::addColumn<bool>("lowerCase");
    // One text per form, in the order of the forms. The OkLCh values are color.js's, the
    // library of CSS Color 4's editors; the numbers from 0 to 1 are each level over 255.
    QTest::addColumn<QStringList>("texts");

    // 14184595 is 216 * 65536 + 112 * 256 + 147, so red is 147, green 112 and blue 216. The next
    // row has the same three levels with red and blue exchanged, so a form that mixed up the two
    // ends would fail in both. With false here, the shared list has to hold its hex digits in
    // upper case.
    QTest::newRow("start colour") << 14184595 << false << kMediumPurpleForms;
    // 216, 112, 147: red largest, so the hue is 60 * (112 - 147) / 104 = -20.2, or 339.8.
    QTest::newRow("hex digits in lower case, blue first in the Windows forms")
        << 9662680 << true
        << QStringList{"9662680",
                       "#d87093",
                       "d87093",
                       "rgb(216, 112, 147)",
                       "hsl(340, 57%, 64%)",
                       "oklch(67.40% 0.13500 359.97)",
                       "&H009370d8&",
                       "$009370d8",
                       "0x009370d8",
                       "RGB(216, 112, 147)",
                       "0.847, 0.439, 0.576",
                       "vec3(0.847, 0.439, 0.576)",
                       "palevioletred"};
    // With all levels equal, the largest less the smallest is 0, and here their sum is 0 as well,
    // so the usual quotients for hue and saturation would both be 0 / 0; the expected answer is 0
    // for each. The row also pins the padding: a value of 0 still fills six hex digits, or eight
    // in the Windows forms.
    QTest::newRow("black") << 0 << false
                           << QStringList{"0",
                                          "#000000",
                                          "000000",
                                          "rgb(0, 0, 0)",
                                          "hsl(0, 0%, 0%)",
                                          "oklch(0.00% 0.00000 0.00)",
                                          "&H00000000&",
                                          "$00000000",
                                          "0x00000000",
                                          "RGB(0, 0, 0)",
                                          "0.000, 0.000, 0.000",
                                          "vec3(0.000, 0.000, 0.000)",
                                          "black"};
    // The top of the range. The saturation quotient for light colours divides by 510 less the sum
    // of the largest and smallest level, which is 0 here, and 0% is expected. In OkLCh a neutral
    // colour must come out with hue 0.00, not with whatever angle a tiny rounding remainder in the
    // chroma would give.
    QTest::newRow("white") << 16777215 << true
                           << QStringList{"16777215",
                                          "#ffffff",
                                          "ffffff",
                                          "rgb(255, 255, 255)",
                                          "hsl(0, 0%, 100%)",
                                          "oklch(100.00% 0.00000 0.00)",
                                          "&H00ffffff&",
                                          "$00ffffff",
                                          "0x00ffffff",
                                          "RGB(255, 255, 255)",
                                          "1.000, 1.000, 1.000",
                                          "vec3(1.000, 1.000, 1.000)",
                                          "white"};
    // 1, 2, 3: lightness 4 / 510 = 0.8%, saturation 2 / 4 = 50%, hue 60 * ((1 - 2) / 2 + 4) = 210.
    QTest::newRow("a colour without a name has no name form")
        << 197121 << false
        << QStringList{"197121",
                       "#010203",
                       "010203",
                       "rgb(1, 2, 3)",
                       "hsl(210, 50%, 1%)",
                       "oklch(8.23% 0.00804 240.75)",
                       "&H00030201&",
                       "$00030201",
                       "0x00030201",
                       "RGB(1, 2, 3)",
                       "0.004, 0.008, 0.012",
                       "vec3(0.004, 0.008, 0.012)",
                       ""};
    // 0, 255, 255: green and blue largest, green first: 60 * ((255 - 0) / 255 + 2) = 180.
    QTest::newRow("a joined name is written whole") << 16776960 << false
                                                    << QStringList{"16776960",
                                                                   "#00FFFF",
                                                                   "00FFFF",
                                                                   "rgb(0, 255, 255)",
                                                                   "hsl(180, 100%, 50%)",
                                                                   "oklch(90.54% 0.15455 194.77)",
                                                                   "&H00FFFF00&",
                                                                   "$00FFFF00",
                                                                   "0x00FFFF00",
                                                                   "RGB(0, 255, 255)",
                                                                   "0.000, 1.000, 1.000",
                                                                   "vec3(0.000, 1.000, 1.000)",
                                                                   "cyan или aqua"};
    // 255, 0, 1: the hue 360 + 60 * (0 - 1) / 255 = 359.8 rounds to 360, which is 0.
    QTest::newRow("a hue that rounds to a whole turn is 0")
        << 65791 << false
        << QStringList{"65791",
                       "#FF0001",
                       "FF0001",
                       "rgb(255, 0, 1)",
                       "hsl(0, 100%, 50%)",
                       "oklch(62.80% 0.25765 29.18)",
                       "&H000100FF&",
                       "$000100FF",
                       "0x000100FF",
                       "RGB(255, 0, 1)",
                       "1.000, 0.000, 0.004",
                       "vec3(1.000, 0.000, 0.004)",
                       ""};
    // 41, 40, 39: saturation 2 / 80 = 2.5% and hue 60 * (40 - 39) / 2 = 30; lightness 80 / 510
    // = 15.7%.
    QTest::newRow("a saturation of a half percent rounds up")
        << 2566185 << false
        << QStringList{"2566185",
                       "#292827",
                       "292827",
                       "rgb(41, 40, 39)",
                       "hsl(30, 3%, 16%)",
                       "oklch(27.75% 0.00234 67.73)",
                       "&H00272829&",
                       "$00272829",
                       "0x00272829",
                       "RGB(41, 40, 39)",
                       "0.161, 0.157, 0.153",
                       "vec3(0.161, 0.157, 0.153)",
                       ""};
    // 108, 101, 100: hue 60 * (101 - 100) / 8 = 7.5; saturation 8 / 208 = 3.8%, lightness
    // 208 / 510 = 40.8%.
    QTest::newRow("a hue of a half degree rounds up") << 6579564 << false
                                                      << QStringList{"6579564",
                                                                     "#6C6564",
                                                                     "6C6564",
                                                                     "rgb(108, 101, 100)",
                                                                     "hsl(8, 4%, 41%)",
                                                                     "oklch(51.29% 0.00904 27.29)",
                                                                     "&H0064656C&",
                                                                     "$0064656C",
                                                                     "0x0064656C",
                                                                     "RGB(108, 101, 100)",
                                                                     "0.424, 0.396, 0.392",
                                                                     "vec3(0.424, 0.396, 0.392)",
                                                                     ""};
    // 0, 0, 128: lightness 128 / 510 = 25.1%, saturation 128 / 128 = 100%, hue 240.
    QTest::newRow("navy") << 8388608 << false
                          << QStringList{"8388608",
                                         "#000080",
                                         "000080",
                                         "rgb(0, 0, 128)",
                                         "hsl(240, 100%, 25%)",
                                         "oklch(27.11% 0.18789 264.05)",
                                         "&H00800000&",
                                         "$00800000",
                                         "0x00800000",
                                         "RGB(0, 0, 128)",
                                         "0.000, 0.000, 0.502",
                                         "vec3(0.000, 0.000, 0.502)",
                                         "navy"};
}

// Runs once for each row, and writes the row's colour in all the forms in turn.
void TestColorForms::formsOfAColour() {
    // QFETCH finds a column by this variable's name and requires the same type as in addColumn, so
    // the declarations in both functions have to change together.
    QFETCH(int, value);
    QFETCH(bool, lowerCase);
    QFETCH(QStringList, texts);

    // This has to come before the loop: QCOMPARE leaves the function when it fails, so a row with
    // too few texts is reported here instead of being indexed past its end below. A row with too
    // many would otherwise go unnoticed.
    QCOMPARE(texts.size(), qsizetype(kColorForms.size()));
    const LetterCase letterCase = lowerCase ? LetterCase::Lower : LetterCase::Upper;
    // One index walks both lists, so the text at a position is compared with the form at that same
    // position.
    for (std::size_t i = 0; i < kColorForms.size(); ++i) {
        const ColorFormEntry& entry = kColorForms[i];
        // fromStdString reads the bytes as UTF-8, which the joined name "cyan или aqua" depends
        // on.
        const QString written = QString::fromStdString(colorInForm(entry.form, value, letterCase));
        // The message names the form, since a row covers many of them and the row's name alone
        // would not tell which one differs. The first mismatch ends the row, so later forms in it
        // stay unchecked until that one passes. Passing the three texts to a single arg call fills
        // the places in one pass, so percent signs inside an hsl or oklch text are not taken for
        // places to fill.
        QVERIFY2(written == texts[qsizetype(i)],
                 qPrintable(QStringLiteral("%1: %2, not %3")
                                .arg(QString::fromUtf8(entry.shortName.data(),
                                                       qsizetype(entry.shortName.size())),
                                     written, texts[qsizetype(i)])));
    }
}

// Makes a main function without an application object, which is enough here because the test only
// compares strings and needs no event loop. The moc output is included after it because the
// Q_OBJECT class is declared in this source file, and that output needs the full class definition
// before it.
QTEST_APPLESS_MAIN(TestColorForms)
#include "tst_colorforms.moc"
