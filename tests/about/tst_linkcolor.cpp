/*
 * Checks the contrast formula against known pairs first, then uses that same formula to judge the
 * colour linkColorOn() picks. Palettes are built by hand with just the two roles that matter here
 * set, Window as the ground and Link as the theme's proposal. An expected value starting with # is
 * an exact colour; "lighter" and "darker" name a direction, and the test then proves that the
 * choice is the closest to pure blue that still reads.
 */
#include "about/LinkColor.h"

#include <QPalette>
#include <QTest>

namespace {

// Sets each role for the active, inactive and disabled groups alike, so the result does not depend
// on which group is current.
QPalette paletteWith(QColor window, QColor link) {
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::Link, link);
    return palette;
}

double contrastOn(QColor ink, const QPalette& palette) {
    return about::contrastRatio(ink.rgb(), palette.color(QPalette::Window).rgb());
}

} // namespace

// The contrast of two colours, and the colour the about box's links take on a palette from it.
class TestLinkColor : public QObject {
    Q_OBJECT

private slots:
    void contrastRatio_data();
    void contrastRatio();
    void linkColorOn_data();
    void linkColorOn();
};

void TestLinkColor::contrastRatio_data() {
    QTest::addColumn<QRgb>("a");
    QTest::addColumn<QRgb>("b");
    QTest::addColumn<double>("contrast");

    // The values agree with the WCAG ratio, (lighter + 0.05) / (darker + 0.05) on relative
    // luminance: white on black is 1.05 / 0.05 = 21.
    QTest::newRow("black on white, the most there is")
        << qRgb(0, 0, 0) << qRgb(255, 255, 255) << 21.0;
    QTest::newRow("white on black, the same") << qRgb(255, 255, 255) << qRgb(0, 0, 0) << 21.0;
    QTest::newRow("a colour on itself, none") << qRgb(90, 140, 200) << qRgb(90, 140, 200) << 1.0;
    QTest::newRow("pure blue on a light theme's grey")
        << about::kPureBlue << qRgb(239, 239, 239) << 7.47;
    QTest::newRow("pure blue on a dark theme's grey, as a screenshot showed it")
        << qRgb(0, 0, 254) << qRgb(49, 49, 49) << 1.51;
    QTest::newRow("the mid grey that just reads on white")
        << qRgb(118, 118, 118) << qRgb(255, 255, 255) << 4.54;
    // Red has a luminance of 0.2126, so 0.2626 / 0.05 gives 5.25; green has 0.7152, which gives
    // 15.30.
    QTest::newRow("pure red on black, red weighs little")
        << qRgb(255, 0, 0) << qRgb(0, 0, 0) << 5.25;
    QTest::newRow("pure green on black, green weighs most")
        << qRgb(0, 255, 0) << qRgb(0, 0, 0) << 15.30;
}

void TestLinkColor::contrastRatio() {
    QFETCH(QRgb, a);
    QFETCH(QRgb, b);
    QFETCH(double, contrast);
    // The expected values are rounded to two decimals, so half of the last decimal is allowed
    // either way.
    QVERIFY2(qAbs(about::contrastRatio(a, b) - contrast) < 0.005,
             qPrintable(QString::number(about::contrastRatio(a, b))));
}

void TestLinkColor::linkColorOn_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<QString>("expected"); // the colour, or the kind of blue

    QTest::newRow("light grey ground: pure blue, whatever the theme's link colour")
        << paletteWith(QColor(239, 239, 239), QColor(0x30, 0x8C, 0xC6)) << "#0000ff";
    QTest::newRow("white ground: pure blue") << paletteWith(Qt::white, Qt::red) << "#0000ff";
    QTest::newRow("dark ground: the theme's own light link colour")
        << paletteWith(QColor(0x35, 0x35, 0x35), QColor(0x8A, 0xB4, 0xF8)) << "#8ab4f8";
    // The theme's colour reaches a contrast of only about 3.5 here, so it is passed over as well.
    QTest::newRow("Adwaita-dark through Qt's GTK theme: a blue just light enough")
        << paletteWith(QColor(0x32, 0x32, 0x32), QColor(0x30, 0x8C, 0xC6)) << "lighter";
    QTest::newRow("black ground, pure blue for a theme link: a blue just light enough")
        << paletteWith(Qt::black, QColor(about::kPureBlue)) << "lighter";
    // Even white reaches only about 2.85 on this grey, so lightening cannot help, while black
    // reaches about 7.4.
    QTest::newRow("mid-grey ground that no lighter blue reads on: a blue just dark enough")
        << paletteWith(QColor(0x99, 0x99, 0x99), QColor(0x00, 0x00, 0xEE)) << "darker";
}

// Pure blue where it reads; else the theme's link colour where that reads; else the blue nearest
// pure blue that reads, one step nearer not reading.
void TestLinkColor::linkColorOn() {
    QFETCH(QPalette, palette);
    QFETCH(QString, expected);

    const QColor chosen = about::linkColorOn(palette);
    QVERIFY2(contrastOn(chosen, palette) >= about::kLegibleContrast, qPrintable(chosen.name()));
    if (expected.startsWith(QLatin1Char('#'))) {
        QCOMPARE(chosen.name(), expected);
        return;
    }
    // A mixed blue is right only where pure blue itself fails. On black, for instance, pure blue
    // has 0.1222 / 0.05, about 2.4.
    QVERIFY(contrastOn(QColor(about::kPureBlue), palette) < about::kLegibleContrast);
    QColor nearer;
    if (expected == QLatin1String("lighter")) {
        // Lightening raises red and green together and keeps blue full. Being above 0 also keeps
        // the step back below from going negative.
        QVERIFY2(chosen.blue() == 255 && chosen.red() == chosen.green() && chosen.red() > 0,
                 qPrintable(chosen.name()));
        nearer = QColor(chosen.red() - 1, chosen.green() - 1, 255);
    } else {
        QVERIFY2(chosen.red() == 0 && chosen.green() == 0 && chosen.blue() < 255,
                 qPrintable(chosen.name()));
        // Blue is below 255 here, so one more is still a valid level.
        nearer = QColor(0, 0, chosen.blue() + 1);
    }
    // The neighbour one step closer to pure blue must fail, which shows that the search did not
    // overshoot.
    QVERIFY2(contrastOn(nearer, palette) < about::kLegibleContrast, qPrintable(nearer.name()));
}

QTEST_MAIN(TestLinkColor)
#include "tst_linkcolor.moc"
