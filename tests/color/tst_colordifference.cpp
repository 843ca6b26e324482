#include "color/ColorDifference.h"
#include "color/NearestNamedColor.h"

#include <QFile>
#include <QTest>

#include <array>
#include <cmath>

using namespace color;

// How far apart colours look, and the named colour that looks nearest a colour.
class TestColorDifference : public QObject {
    Q_OBJECT

private slots:
    void publishedPairs_data();
    void publishedPairs();
    void labOfAColour_data();
    void labOfAColour();
    void nearestName_data();
    void nearestName();
    void everyNamedColourIsItsOwnNearest();
    void nearestIsTheLeastOfAllDifferences();
    void equallyNearGoesToTheFirst();
};

Q_DECLARE_METATYPE(color::LabColor)

// Table 1 of Sharma, Wu and Dalal (2005): 34 pairs and their CIEDE2000, each row
// "L1 a1 b1 L2 a2 b2 dE" after the lines of comment that name the source.
void TestColorDifference::publishedPairs_data() {
    QTest::addColumn<LabColor>("first");
    QTest::addColumn<LabColor>("second");
    QTest::addColumn<double>("difference");

    QFile file(QStringLiteral(SHARMA_PAIRS_FILE));
    QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), SHARMA_PAIRS_FILE);
    int pair = 0;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> fields = line.split('\t');
        QCOMPARE(fields.size(), 7);
        std::array<double, 7> numbers{};
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            bool ok = false;
            numbers[i] = fields[qsizetype(i)].toDouble(&ok);
            QVERIFY2(ok, line.constData());
        }
        ++pair;
        QTest::addRow("pair %d", pair)
            << LabColor{numbers[0], numbers[1], numbers[2]}
            << LabColor{numbers[3], numbers[4], numbers[5]} << numbers[6];
    }
    QCOMPARE(pair, 34);
}

// Every pair to the table's 4 decimals, taken either way round: the formula is symmetric,
// and a slip in one colour's half of it would show in one order only.
void TestColorDifference::publishedPairs() {
    QFETCH(LabColor, first);
    QFETCH(LabColor, second);
    QFETCH(double, difference);

    QCOMPARE(std::round(ciede2000(first, second) * 1e4) / 1e4, difference);
    QCOMPARE(std::round(ciede2000(second, first) * 1e4) / 1e4, difference);
}

void TestColorDifference::labOfAColour_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<LabColor>("lab");

    // The primaries are linear light 1 at once, so only the matrix and the white remain:
    // L = 116 f(Y) - 16, a = 500 (f(X / Xn) - f(Y)), b = 200 (f(Y) - f(Z / Zn)), f the cube
    // root, with Xn = 0.9505 and Zn = 1.0890 the matrix's rows summed.
    const auto primary = [](double x, double y, double z) {
        return LabColor{116 * std::cbrt(y) - 16, 500 * (std::cbrt(x / 0.9505) - std::cbrt(y)),
                        200 * (std::cbrt(y) - std::cbrt(z / 1.0890))};
    };
    QTest::newRow("white is neutral") << 16777215 << LabColor{100, 0, 0};
    QTest::newRow("black") << 0 << LabColor{0, 0, 0};
    QTest::newRow("red") << 255 << primary(0.4124, 0.2126, 0.0193);
    QTest::newRow("green") << 65280 << primary(0.3576, 0.7152, 0.1192);
    QTest::newRow("blue") << 16711680 << primary(0.1805, 0.0722, 0.9505);
    // A level of 10 is below the transfer function's knee: 10 / 255 / 12.92 = 0.0030354 of
    // linear light, below (6/29)^3 too, so L = 116 * (Y / (3 (6/29)^2) + 4/29) - 16 = 2.7418.
    QTest::newRow("a grey on the straight part near black")
        << compose(10, 10, 10) << LabColor{2.7418, 0, 0};
    // 119: ((119/255 + 0.055) / 1.055)^2.4 = 0.184475, whose cube root makes L 50.0344.
    QTest::newRow("a grey of middle lightness")
        << compose(119, 119, 119) << LabColor{50.0344, 0, 0};
}

void TestColorDifference::labOfAColour() {
    QFETCH(int, value);
    QFETCH(LabColor, lab);

    const LabColor worked = labOf(value);
    constexpr double kTolerance = 1e-4;
    QVERIFY2(std::abs(worked.lightness - lab.lightness) < kTolerance,
             qPrintable(QString::number(worked.lightness, 'f', 6)));
    QVERIFY2(std::abs(worked.a - lab.a) < kTolerance,
             qPrintable(QString::number(worked.a, 'f', 6)));
    QVERIFY2(std::abs(worked.b - lab.b) < kTolerance,
             qPrintable(QString::number(worked.b, 'f', 6)));
}

void TestColorDifference::nearestName_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("difference");

    // Each worked by the formula for all 138 named colours outside the program; the next nearest
    // named colour is given where it is near.
    QTest::newRow("a named colour is its own nearest") << compose(128, 0, 0) << "maroon" << 0.0;
    QTest::newRow("one step from black") << compose(1, 0, 0) << "black" << 0.4007;
    QTest::newRow("the usual web mediumpurple")
        << compose(147, 112, 219) << "mediumpurple" << 0.5074;
    QTest::newRow("the usual web palevioletred")
        << compose(219, 112, 147) << "palevioletred" << 0.6024;
    QTest::newRow("the usual web olivedrab") << compose(107, 142, 35) << "olivedrab" << 0.6483;
    QTest::newRow("a joined name is given whole")
        << compose(0, 254, 255) << "cyan или aqua" << 0.3685;
    // Both neutral, so only lightness counts: L 42.3746 and 44.4136, mean 43.3941, and
    // S_L = 1 + 0.015 * 43.638 / sqrt(63.638) = 1.08205, so 2.0390 / 1.08205 = 1.8843.
    QTest::newRow("a grey between named greys") << compose(100, 100, 100) << "dimgray" << 1.8843;
    QTest::newRow("a dark grey is nearer black than dimgray")
        << compose(40, 40, 40) << "black" << 9.9129;
    QTest::newRow("navy over midnightblue at 1.2843") << compose(2, 3, 130) << "navy" << 0.5845;
    QTest::newRow("blueviolet over the next at 5.7417")
        << compose(120, 60, 200) << "blueviolet" << 4.3841;
    QTest::newRow("mediumslateblue over the next at 6.7226")
        << compose(90, 90, 255) << "mediumslateblue" << 6.0480;
    QTest::newRow("a strong orange") << compose(255, 128, 0) << "darkorange" << 3.8978;
}

void TestColorDifference::nearestName() {
    QFETCH(int, value);
    QFETCH(QString, name);
    QFETCH(double, difference);

    const NearestName nearest = nearestNamedColor(value);
    QCOMPARE(QString::fromUtf8(nearest.named->name.data(), qsizetype(nearest.named->name.size())),
             name);
    QCOMPARE(std::round(nearest.difference * 1e4) / 1e4, difference);
}

// A named colour's difference from itself is 0 and no other entry is as near: a table that
// lost its order against the colours in CIELAB would answer with a neighbour.
void TestColorDifference::everyNamedColourIsItsOwnNearest() {
    for (const NamedColor& named : ColorNameTable) {
        const NearestName nearest = nearestNamedColor(named.value);
        QVERIFY2(nearest.named == &named, named.name.data());
        QCOMPARE(nearest.difference, 0.0);
    }
}

// The search may pass over a named colour whose lightness alone is too far; across the range it
// still finds what comparing every named colour finds.
void TestColorDifference::nearestIsTheLeastOfAllDifferences() {
    constexpr ColorValue kStride = 9973; // prime: every level runs through many values
    for (ColorValue value = 0; value <= kWhite; value += kStride) {
        const LabColor lab = labOf(value);
        std::size_t least = 0;
        double leastDifference = ciede2000(lab, labOf(ColorNameTable[0].value));
        for (std::size_t i = 1; i < ColorNameTable.size(); ++i) {
            const double difference = ciede2000(lab, labOf(ColorNameTable[i].value));
            if (difference < leastDifference) {
                least = i;
                leastDifference = difference;
            }
        }
        const NearestName nearest = nearestNamedColor(value);
        QVERIFY2(nearest.named == &ColorNameTable[least], qPrintable(QString::number(value)));
        QCOMPARE(nearest.difference, leastDifference);
    }
}

void TestColorDifference::equallyNearGoesToTheFirst() {
    const LabColor grey{50, 0, 0};
    const LabColor darker{40, 0, 0};
    const LabColor lighter{60, 0, 0};
    const std::array<LabColor, 4> candidates = {LabColor{90, 0, 0}, darker, darker, lighter};
    QCOMPARE(nearestOf(darker, candidates).index, std::size_t(1));
    // 40 and 60 are not equally far by CIEDE2000, whose lightness scale grows away from 50.
    const std::array<LabColor, 2> twins = {lighter, lighter};
    QCOMPARE(nearestOf(grey, twins).index, std::size_t(0));
}

QTEST_APPLESS_MAIN(TestColorDifference)
#include "tst_colordifference.moc"
