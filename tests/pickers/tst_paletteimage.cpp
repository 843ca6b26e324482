#include "pickers/PaletteImage.h"
#include "support/PaletteSamples.h"

#include <QColor>
#include <QImage>
#include <QTest>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>

using namespace pickers;

namespace {

// The row of the full colours.
constexpr int kVividRow = 38;

QString codeAt(const QImage& image, int x, int y) {
    return QColor(image.pixel(x, y)).name().mid(1).toUpper();
}

int level(QRgb pixel, int channel) {
    switch (channel) {
    case 0:
        return qRed(pixel);
    case 1:
        return qGreen(pixel);
    default:
        return qBlue(pixel);
    }
}

double luma(QRgb pixel) {
    return 0.299 * qRed(pixel) + 0.587 * qGreen(pixel) + 0.114 * qBlue(pixel);
}

} // namespace

class TestPaletteImage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void isAnOpaqueBitmapOfThePaletteSize();
    void isTheSameOnEveryCall();
    void samplePixels_data();
    void samplePixels();
    void whiteAndBlackRows_data();
    void whiteAndBlackRows();
    void neighboursChangeGradually_data();
    void neighboursChangeGradually();
    void brightnessFallsDownEveryColumn();
    void huesGoRoundOnceLeftToRight_data();
    void huesGoRoundOnceLeftToRight();

private:
    QImage m_image;
};

void TestPaletteImage::initTestCase() {
    m_image = makePaletteImage();
}

void TestPaletteImage::isAnOpaqueBitmapOfThePaletteSize() {
    QCOMPARE(m_image.size(), QSize(240, 82));
    QCOMPARE(m_image.format(), QImage::Format_RGB32);
    QVERIFY(!m_image.hasAlphaChannel());
}

void TestPaletteImage::isTheSameOnEveryCall() {
    QCOMPARE(makePaletteImage(), m_image);
}

void TestPaletteImage::samplePixels_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("code");

    for (const palette_samples::Sample& sample : palette_samples::kSamples)
        QTest::addRow("row %d x %d is %s", sample.y, sample.x, sample.code)
            << sample.x << sample.y << QString::fromLatin1(sample.code).mid(1);
}

void TestPaletteImage::samplePixels() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QString, code);

    QCOMPARE(codeAt(m_image, x, y), code);
}

void TestPaletteImage::whiteAndBlackRows_data() {
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("code");

    QTest::newRow("row 0 is white") << 0 << "FFFFFF";
    QTest::newRow("row 1 is white") << 1 << "FFFFFF";
    QTest::newRow("row 79 is black") << 79 << "000000";
    QTest::newRow("row 80 is black") << 80 << "000000";
    QTest::newRow("row 81 is black") << 81 << "000000";
}

void TestPaletteImage::whiteAndBlackRows() {
    QFETCH(int, y);
    QFETCH(QString, code);

    for (int x = 0; x < m_image.width(); ++x)
        QVERIFY2(codeAt(m_image, x, y) == code, qPrintable(QStringLiteral("at x %1").arg(x)));
}

// Banding shows as a jump between neighbouring pixels, a seam as a sudden change of slope. The
// palette's largest steps are at the edges of the white and black rows (up to 18 levels down a
// column) and about 10 levels along a row; away from the white and black rows its slope changes
// by at most 4 levels down a column and 2 along a row.
void TestPaletteImage::neighboursChangeGradually_data() {
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::addColumn<int>("firstRow");
    QTest::addColumn<int>("lastRow");
    QTest::addColumn<int>("maxStep");
    QTest::addColumn<int>("maxBend");

    QTest::newRow("down the columns") << 0 << 1 << 0 << 81 << 24 << -1;
    QTest::newRow("along the rows") << 1 << 0 << 0 << 81 << 16 << -1;
    QTest::newRow("slope down the tints and shades") << 0 << 1 << 3 << 77 << -1 << 8;
    QTest::newRow("slope along the rows") << 1 << 0 << 0 << 81 << -1 << 8;
}

void TestPaletteImage::neighboursChangeGradually() {
    QFETCH(int, dx);
    QFETCH(int, dy);
    QFETCH(int, firstRow);
    QFETCH(int, lastRow);
    QFETCH(int, maxStep);
    QFETCH(int, maxBend);

    const auto inside = [&](int x, int y) {
        return x >= 0 && x < m_image.width() && y >= 0 && y < m_image.height();
    };
    for (int y = firstRow; y <= lastRow; ++y) {
        for (int x = 0; x < m_image.width(); ++x) {
            for (int c = 0; c < 3; ++c) {
                const int here = level(m_image.pixel(x, y), c);
                if (maxStep >= 0 && inside(x + dx, y + dy)) {
                    const int step = std::abs(level(m_image.pixel(x + dx, y + dy), c) - here);
                    QVERIFY2(
                        step <= maxStep,
                        qPrintable(
                            QStringLiteral("step of %1 after (%2, %3)").arg(step).arg(x).arg(y)));
                }
                if (maxBend >= 0 && inside(x - dx, y - dy) && inside(x + dx, y + dy)) {
                    const int bend = std::abs(level(m_image.pixel(x + dx, y + dy), c) - 2 * here +
                                              level(m_image.pixel(x - dx, y - dy), c));
                    QVERIFY2(bend <= maxBend,
                             qPrintable(QStringLiteral("slope changes by %1 at (%2, %3)")
                                            .arg(bend)
                                            .arg(x)
                                            .arg(y)));
                }
            }
        }
    }
}

// Rounding to whole levels may let one channel rise by a level where the others hardly fall,
// which moves the brightness by less than half a level.
void TestPaletteImage::brightnessFallsDownEveryColumn() {
    for (int x = 0; x < m_image.width(); ++x) {
        for (int y = 0; y + 1 < m_image.height(); ++y) {
            const double rise = luma(m_image.pixel(x, y + 1)) - luma(m_image.pixel(x, y));
            QVERIFY2(rise < 0.5, qPrintable(QStringLiteral("brightness rises by %1 below (%2, %3)")
                                                .arg(rise)
                                                .arg(x)
                                                .arg(y)));
        }
        QVERIFY(luma(m_image.pixel(x, 2)) > luma(m_image.pixel(x, kVividRow)));
        QVERIFY(luma(m_image.pixel(x, kVividRow)) > luma(m_image.pixel(x, 78)));
    }
}

// Close to white and to black the hue of a whole-level colour is coarse, so only the rows with
// enough colour are followed; there the hue may step back by rounding alone, well under 2°.
void TestPaletteImage::huesGoRoundOnceLeftToRight_data() {
    QTest::addColumn<int>("y");

    for (int y : {8, 10, 20, 30, 37, 38, 39, 45, 55, 65, 75, 76})
        QTest::addRow("row %d", y) << y;
}

void TestPaletteImage::huesGoRoundOnceLeftToRight() {
    QFETCH(int, y);

    constexpr double kMaxStepBack = 2.0 / 360.0;
    double previous = QColor(m_image.pixel(0, y)).hsvHueF();
    double turned = 0.0;
    for (int x = 1; x < m_image.width(); ++x) {
        const double hue = QColor(m_image.pixel(x, y)).hsvHueF();
        QVERIFY2(hue >= 0.0, qPrintable(QStringLiteral("grey at x %1").arg(x)));
        double step = hue - previous;
        if (step < -0.5)
            step += 1.0; // past red, round to the start of the circle
        QVERIFY2(step > -kMaxStepBack && step < 0.5,
                 qPrintable(QStringLiteral("hue steps by %1° at x %2").arg(step * 360.0).arg(x)));
        turned += step;
        previous = hue;
    }
    QVERIFY2(turned > 0.95 && turned < 1.05,
             qPrintable(QStringLiteral("the hue turns by %1 circles").arg(turned)));
}

QTEST_GUILESS_MAIN(TestPaletteImage)
#include "tst_paletteimage.moc"
