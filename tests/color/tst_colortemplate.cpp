/*
 * Runs ColorTemplate through two table-driven tests. In the first, each row's text is read into a
 * template, which is then filled with a colour value in the chosen letter case and compared with
 * the expected string. In the second, each row's text must yield no template and an error quoting
 * the offending part. Both go through ColorTemplate::read, whose result holds an optional template
 * and an error string.
 */
#include "color/ColorTemplate.h"

#include <QTest>

using namespace color;

// A template of the user's own: every field written as its own form of the colour, braces
// doubled to stand for themselves, and whatever else is wrong in one refused, naming it.
class TestColorTemplate : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name plus "_data" and runs it once for each
    // row, so the two names must change together.
    void fillsItsFields_data();
    void fillsItsFields();
    void refusesWhatItCannotRead_data();
    void refusesWhatItCannotRead();
};

void TestColorTemplate::fillsItsFields_data() {
    // Column names and types must match the QFETCH calls in fillsItsFields, and each row streams
    // its values in this order.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("lowerCase");
    QTest::addColumn<QString>("filled");

    // 147, 112, 216: 147 / 255 = 0.5765, 112 / 255 = 0.4392, 216 / 255 = 0.8471.
    const int start = 14184595;
    QTest::newRow("levels") << "{r} {g} {b}" << start << false << "147 112 216";
    QTest::newRow("fractions to three decimals, rounded")
        << "{rf} {gf} {bf}" << start << false << "0.576 0.439 0.847";
    // Red is the lowest byte of a value, so 0xFF00 is full green with red and blue at zero.
    QTest::newRow("fractions of the ends are 0.000 and 1.000")
        << "{rf} {gf} {bf}" << 0xFF00 << false << "0.000 1.000 0.000";
    // 1 / 255 = 0.0039: a leading zero after the point that a plain number would drop.
    QTest::newRow("a small fraction keeps its zeros") << "{rf}" << 1 << false << "0.004";
    QTest::newRow("hex without #, upper case") << "#{hex}" << start << false << "#9370D8";
    QTest::newRow("hex in lower case") << "{hex}" << start << true << "9370d8";
    QTest::newRow("decimal") << "{decimal}" << start << false << "14184595";
    QTest::newRow("hue, saturation, lightness as hsl() has them")
        << "{h} {s} {l}" << start << false << "260 57 64";
    QTest::newRow("name") << "{name}" << start << false << "mediumpurple";
    // 197121 is 3 * 65536 + 2 * 256 + 1, the levels 1, 2, 3.
    QTest::newRow("a colour without a name leaves the field empty")
        << "[{name}]" << 197121 << false << "[]";
    // After "{{" gives a brace, "{r}" takes the first of the three closing braces and the other
    // two make one literal "}".
    QTest::newRow("doubled braces stand for themselves")
        << "{{{r}}} {{}}" << start << false << "{147} {}";
    QTest::newRow("a field twice, text around") << "vec3({rf}, {rf}, {bf}); // {r}" << start
                                                << false << "vec3(0.576, 0.576, 0.847); // 147";
    QTest::newRow("text alone, but for an opening brace written doubled")
        << "{{ plain" << start << false << "{ plain";
    QTest::newRow("no text at all") << "" << start << false << "";
}

void TestColorTemplate::fillsItsFields() {
    QFETCH(QString, text);
    QFETCH(int, value);
    QFETCH(bool, lowerCase);
    QFETCH(QString, filled);

    const ColorTemplate::Reading reading = ColorTemplate::read(text.toStdString());
    // A failed check returns from the test here, so the optional is not dereferenced empty below.
    QVERIFY2(reading.colorTemplate.has_value(), reading.error.c_str());
    QCOMPARE(reading.error, std::string());
    const LetterCase letterCase = lowerCase ? LetterCase::Lower : LetterCase::Upper;
    QCOMPARE(QString::fromStdString(reading.colorTemplate->fill(value, letterCase)), filled);
}

void TestColorTemplate::refusesWhatItCannotRead_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("named"); // what the error must name

    QTest::newRow("unknown field") << "{red}"
                                   << "'{red}'";
    QTest::newRow("a field's name is matched exactly") << "{R}"
                                                       << "'{R}'";
    QTest::newRow("an empty field") << "#{}"
                                    << "'{}'";
    QTest::newRow("a field not closed") << "{r} {g"
                                        << "'{g'";
    QTest::newRow("a lone closing brace") << "{r}}"
                                          << "'}'";
    QTest::newRow("a closing brace before any field") << "} {r}"
                                                      << "'}'";
    // The quoted field runs from its first opening brace to the next closing one, taking in the
    // inner brace.
    QTest::newRow("a brace inside a field") << "{r{g}"
                                            << "'{r{g}'";
    QTest::newRow("a blank inside a field") << "{ r }"
                                            << "'{ r }'";
}

void TestColorTemplate::refusesWhatItCannotRead() {
    QFETCH(QString, text);
    QFETCH(QString, named);

    const ColorTemplate::Reading reading = ColorTemplate::read(text.toStdString());
    QVERIFY(!reading.colorTemplate.has_value());
    // Only the quoted part is matched, so the rest of the message may be reworded; the quotes pin
    // where that part starts and ends.
    QVERIFY2(QString::fromStdString(reading.error).contains(named), reading.error.c_str());
}

QTEST_GUILESS_MAIN(TestColorTemplate)
#include "tst_colortemplate.moc"
