#include "IconArt.h"
#include "PortraitArt.h"
#include "assets/Assets.h"

#include <QTest>

#include <cstdlib>

namespace {

// How far one channel of a committed icon pixel may lie from today's drawing: the raster engine
// may round a blended edge pixel by a step or two differently on another processor.
constexpr int kIconTolerance = 2;
// The photograph is stored lossily: the mean error of a channel stays small, and no pixel strays
// as far as a moved or recoloured part of the drawing would.
constexpr double kPhotographMeanTolerance = 3.0;
constexpr int kPhotographPixelTolerance = 64;

int largestChannelDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            for (int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q),
                          qAlpha(p) - qAlpha(q)})
                largest = qMax(largest, std::abs(d));
        }
    }
    return largest;
}

double meanChannelDifference(const QImage& a, const QImage& b) {
    long long sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    }
    return static_cast<double>(sum) / (3.0 * a.width() * a.height());
}

} // namespace

class TestAssetArt : public QObject {
    Q_OBJECT

private slots:
    void committedIconIsTheDrawing_data();
    void committedIconIsTheDrawing();
    void committedPhotographIsTheDrawing();
};

void TestAssetArt::committedIconIsTheDrawing_data() {
    QTest::addColumn<int>("size");
    for (int size : assets::kIconSizes)
        QTest::addRow("%d px", size) << size;
}

void TestAssetArt::committedIconIsTheDrawing() {
    QFETCH(int, size);
    const QImage committed = QImage(QStringLiteral(":/tonarik/icons/tonarik-%1.png").arg(size))
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage drawn =
        assets::art::drawProgramIcon(size).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(drawn.size(), QSize(size, size));
    QCOMPARE(committed.size(), drawn.size());
    QVERIFY2(largestChannelDifference(committed, drawn) <= kIconTolerance,
             "the committed icon is not the generator's output: regenerate the assets");
}

void TestAssetArt::committedPhotographIsTheDrawing() {
    const QSize size(120, 147);
    const QImage committed =
        QImage(QStringLiteral(":/tonarik/photo.jpg")).convertToFormat(QImage::Format_RGB32);
    const QImage drawn = assets::art::drawPortrait(size).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(drawn.size(), size);
    QCOMPARE(committed.size(), size);
    const double mean = meanChannelDifference(committed, drawn);
    QVERIFY2(mean <= kPhotographMeanTolerance,
             qPrintable(QStringLiteral("mean difference %1: regenerate the assets").arg(mean)));
    const int largest = largestChannelDifference(committed, drawn);
    QVERIFY2(
        largest <= kPhotographPixelTolerance,
        qPrintable(QStringLiteral("a pixel differs by %1: regenerate the assets").arg(largest)));
}

QTEST_MAIN(TestAssetArt)
#include "tst_assetart.moc"
