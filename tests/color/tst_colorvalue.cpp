/*
 * Checks how a colour value is split into levels, composed from them and written as text. Fixed
 * rows set out the byte order, the padding and the letter case, with red in the lowest byte, green
 * in the second and blue in the third. Two loops then cover the whole range: every value up to
 * kWhite must survive a split and a compose, and every level must give the hex pair that Qt gives.
 * The last rows go outside the range, where the split reads the low three bytes and ignores the
 * top one.
 */
#include "color/ColorText.h"
#include "color/ColorValue.h"

#include <QTest>

using namespace color;

class TestColorValue : public QObject {
    Q_OBJECT

private slots:
    void textForms_data();
    void textForms();
    void composition_data();
    void composition();
    void everyValueSplitsAndComposesBack();
    void everyLevelHasItsHexPair();
    void outsideTheRangeTakesTheLowThreeBytes_data();
    void outsideTheRangeTakesTheLowThreeBytes();
};

// Each row gives one colour in all its shapes. The value is red + 256 * green + 65536 * blue:
// crimson is 220 + 256 * 20 + 65536 * 60 = 3937500.
void TestColorValue::textForms_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<QString>("pairs");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("decimal");

    QTest::newRow("start colour") << 14184595 << 147 << 112 << 216 << "93 70 D8"
                                  << "#9370D8"
                                  << "#9370d8"
                                  << "14184595";
    QTest::newRow("black") << 0 << 0 << 0 << 0 << "00 00 00"
                           << "#000000"
                           << "#000000"
                           << "0";
    QTest::newRow("white") << 16777215 << 255 << 255 << 255 << "FF FF FF"
                           << "#FFFFFF"
                           << "#ffffff"
                           << "16777215";
    // This row and the next catch swapped bytes, which black, white and other greys cannot show
    // because their levels are equal.
    QTest::newRow("lowest byte is red") << 255 << 255 << 0 << 0 << "FF 00 00"
                                        << "#FF0000"
                                        << "#ff0000"
                                        << "255";
    QTest::newRow("third byte is blue") << 16711680 << 0 << 0 << 255 << "00 00 FF"
                                        << "#0000FF"
                                        << "#0000ff"
                                        << "16711680";
    QTest::newRow("crimson") << 3937500 << 220 << 20 << 60 << "DC 14 3C"
                             << "#DC143C"
                             << "#dc143c"
                             << "3937500";
    // A level of 10 is the single hex digit A, so without padding the code would shrink to "#AAA".
    QTest::newRow("levels below 16 pad with 0") << 657930 << 10 << 10 << 10 << "0A 0A 0A"
                                                << "#0A0A0A"
                                                << "#0a0a0a"
                                                << "657930";
    QTest::newRow("no letters reads the same in both cases") << 32768 << 0 << 128 << 0 << "00 80 00"
                                                             << "#008000"
                                                             << "#008000"
                                                             << "32768";
}

void TestColorValue::textForms() {
    QFETCH(int, value);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(QString, pairs);
    QFETCH(QString, upper);
    QFETCH(QString, lower);
    QFETCH(QString, decimal);

    QCOMPARE(redOf(value), red);
    QCOMPARE(greenOf(value), green);
    QCOMPARE(blueOf(value), blue);
    // The pairs are made once and handed to the hexCode overload that takes three pairs;
    // composition() uses the overload that takes a value.
    const std::string r = hexPair(redOf(value));
    const std::string g = hexPair(greenOf(value));
    const std::string b = hexPair(blueOf(value));
    QCOMPARE(QString::fromStdString(r + " " + g + " " + b), pairs);
    QCOMPARE(QString::fromStdString(hexCode(r, g, b, LetterCase::Upper)), upper);
    // The pairs are in upper case, as the check above has shown, so hexCode itself has to turn
    // their letters to lower case.
    QCOMPARE(QString::fromStdString(hexCode(r, g, b, LetterCase::Lower)), lower);
    QCOMPARE(QString::fromStdString(decimalText(value)), decimal);
    // Closes the circle: the levels that the value was split into must compose to the same value.
    QCOMPARE(compose(static_cast<ColorLevel>(red), static_cast<ColorLevel>(green),
                     static_cast<ColorLevel>(blue)),
             value);
}

void TestColorValue::composition_data() {
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("code");

    QTest::newRow("red moved to 0 at start") << 0 << 112 << 216 << 14184448 << "#0070D8";
    // This row and the next straddle the step from one hex digit to two. One step of green adds
    // 256 to the value: 14159763 becomes 14160019, and 0F becomes 10.
    QTest::newRow("green 15 pads to 0F") << 147 << 15 << 216 << 14159763 << "#930FD8";
    QTest::newRow("green 16 gives 10") << 147 << 16 << 216 << 14160019 << "#9310D8";
}

void TestColorValue::composition() {
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(int, value);
    QFETCH(QString, code);

    const ColorValue composed =
        compose(static_cast<ColorLevel>(red), static_cast<ColorLevel>(green),
                static_cast<ColorLevel>(blue));
    QCOMPARE(composed, value);
    QCOMPARE(QString::fromStdString(hexCode(composed, LetterCase::Upper)), code);
}

// Runs through every colour, so no two can share the same three levels.
void TestColorValue::everyValueSplitsAndComposesBack() {
    for (ColorValue value = 0; value <= kWhite; ++value) {
        const ColorLevel red = redOf(value);
        const ColorLevel green = greenOf(value);
        const ColorLevel blue = blueOf(value);
        // The range checks are needed besides the round trip: red 256 with green 0 would add up to
        // the same value as red 0 with green 1. A plain condition leaves the message to be built
        // only on failure.
        if (red < 0 || red > 255 || green < 0 || green > 255 || blue < 0 || blue > 255 ||
            compose(red, green, blue) != value)
            QFAIL(qPrintable(QStringLiteral("value %1 does not come back").arg(value)));
    }
}

void TestColorValue::everyLevelHasItsHexPair() {
    for (int level = 0; level <= 255; ++level) {
        // Qt writes 10 as "a", which becomes "A" and then "0A", matching the upper case and the
        // padding of hexPair.
        const QString expected = QString::number(level, 16).toUpper().rightJustified(2, u'0');
        QCOMPARE(QString::fromStdString(hexPair(static_cast<ColorLevel>(level))), expected);
        QCOMPARE(QString::fromStdString(decimalText(level)), QString::number(level));
    }
}

void TestColorValue::outsideTheRangeTakesTheLowThreeBytes_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");

    // In two's complement -1 has all bits set, so each level is 255. Taking a remainder would not
    // do, as -1 % 256 is -1 in C++.
    QTest::newRow("minus one") << -1 << 255 << 255 << 255;
    // The bytes from the lowest up are 03, 02 and 01, and 7F is dropped.
    QTest::newRow("top byte set") << 0x7F010203 << 3 << 2 << 1;
    QTest::newRow("one past white") << 16777216 << 0 << 0 << 0;
    QTest::newRow("lowest 32-bit value") << std::numeric_limits<int>::min() << 0 << 0 << 0;
}

// Composing back is not checked here, because the top byte is lost in the split: 3, 2, 1 compose
// to 0x010203, not 0x7F010203.
void TestColorValue::outsideTheRangeTakesTheLowThreeBytes() {
    QFETCH(int, value);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);

    QCOMPARE(redOf(value), red);
    QCOMPARE(greenOf(value), green);
    QCOMPARE(blueOf(value), blue);
}

QTEST_APPLESS_MAIN(TestColorValue)
#include "tst_colorvalue.moc"
