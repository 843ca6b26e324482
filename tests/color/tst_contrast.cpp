#include "color/Contrast.h"

#include <QTest>

#include <cmath>

using namespace color;

// WCAG 2.2's contrast ratio of two colours, as it is told and the level it reaches. The expected
// figures are worked by hand from WCAG's formula: each level to linear light by the sRGB curve,
// ((level / 255 + 0.055) / 1.055)^2.4 (or level / 255 / 12.92 near black), the relative
// luminance L = 0.2126 R + 0.7152 G + 0.0722 B, and the ratio (L1 + 0.05) / (L2 + 0.05) of the
// lighter L1 over the darker L2. The two greys on white are WCAG's own examples of a grey that
// just fails and one that just passes AA.
class TestContrast : public QObject {
    Q_OBJECT

private slots:
    void ratioOfAPair_data();
    void ratioOfAPair();
};

Q_DECLARE_METATYPE(color::ContrastLevel)

void TestContrast::ratioOfAPair_data() {
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<double>("ratio"); // to four decimals
    QTest::addColumn<QString>("text");
    QTest::addColumn<ContrastLevel>("level");

    constexpr int kGrey77 = 0x777777;
    constexpr int kGrey76 = 0x767676;
    // L = 0.184475: (1.05) / (0.234475).
    QTest::newRow("#777777 on white, 4.478, falls short of AA")
        << kGrey77 << kWhite << 4.4781 << "4.47 : 1" << ContrastLevel::AaLarge;
    // L = 0.181164.
    QTest::newRow("#767676 on white, 4.542, passes AA")
        << kGrey76 << kWhite << 4.5422 << "4.54 : 1" << ContrastLevel::Aa;
    QTest::newRow("either way round")
        << kWhite << kGrey76 << 4.5422 << "4.54 : 1" << ContrastLevel::Aa;
    // L = 0.2126: 3.9985 would round up to 4.00.
    QTest::newRow("red on white, 3.998, cut, not rounded up")
        << 0x0000FF << kWhite << 3.9985 << "3.99 : 1" << ContrastLevel::AaLarge;
    QTest::newRow("white on black, the greatest ratio, whole")
        << kWhite << kBlack << 21.0 << "21.00 : 1" << ContrastLevel::Aaa;
    QTest::newRow("black on white, the same")
        << kBlack << kWhite << 21.0 << "21.00 : 1" << ContrastLevel::Aaa;
    QTest::newRow("a colour on itself, the least")
        << 14184595 << 14184595 << 1.0 << "1.00 : 1" << ContrastLevel::None;
    // #595959, L = 0.099899.
    QTest::newRow("#595959 on white, 7.004, reaches AAA")
        << 0x595959 << kWhite << 7.0047 << "7.00 : 1" << ContrastLevel::Aaa;
    // #5A5A5A, L = 0.102242.
    QTest::newRow("#5A5A5A on white, 6.897, short of AAA")
        << 0x5A5A5A << kWhite << 6.8969 << "6.89 : 1" << ContrastLevel::Aa;
    // #949494, L = 0.296138.
    QTest::newRow("#949494 on white, 3.033, large text only, its hundredths padded")
        << 0x949494 << kWhite << 3.0335 << "3.03 : 1" << ContrastLevel::AaLarge;
    // #959595, L = 0.300544.
    QTest::newRow("#959595 on white, 2.995, below every level")
        << 0x959595 << kWhite << 2.9953 << "2.99 : 1" << ContrastLevel::None;
    // The same grey on black, 0.350544 / 0.05.
    QTest::newRow("#959595 on black, 7.011")
        << 0x959595 << kBlack << 7.0109 << "7.01 : 1" << ContrastLevel::Aaa;
    // L = 0.0722: 0.1222 / 0.05.
    QTest::newRow("blue on black, blue's weight")
        << 0xFF0000 << kBlack << 2.444 << "2.44 : 1" << ContrastLevel::None;
    // L = 0.7152: 0.7652 / 0.05, a ratio of two whole digits.
    QTest::newRow("green on black, green's weight")
        << 0x00FF00 << kBlack << 15.304 << "15.30 : 1" << ContrastLevel::Aaa;
    // #1E90FF, L = 0.274425, against #9370D8, L = 0.227493: neither is white or black.
    QTest::newRow("dodgerblue against mediumpurple, the lighter first")
        << 0xFF901E << 14184595 << 1.1691 << "1.16 : 1" << ContrastLevel::None;
    // #000080, L = 0.015585, against #800000, L = 0.045891.
    QTest::newRow("navy against maroon, the darker first")
        << 0x800000 << 0x000080 << 1.4621 << "1.46 : 1" << ContrastLevel::None;
}

void TestContrast::ratioOfAPair() {
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(double, ratio);
    QFETCH(QString, text);
    QFETCH(ContrastLevel, level);

    QVERIFY2(std::abs(contrastRatio(first, second) - ratio) < 1e-4,
             qPrintable(QString::number(contrastRatio(first, second), 'f', 6)));
    const Contrast contrast = contrastOf(first, second);
    QCOMPARE(QString::fromStdString(contrastText(contrast)), text);
    QCOMPARE(levelOf(contrast), level);
}

QTEST_APPLESS_MAIN(TestContrast)
#include "tst_contrast.moc"
