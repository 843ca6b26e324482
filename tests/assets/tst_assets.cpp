#include "about/LinkCursor.h"
#include "assets/Assets.h"

#include <QImageReader>
#include <QTest>

namespace {

const QString kPhotographPath = QStringLiteral(":/tonarik/photo.jpg");

QString iconPath(int size) {
    return QStringLiteral(":/tonarik/icons/tonarik-%1.png").arg(size);
}

void addIconSizeRows() {
    QTest::addColumn<int>("size");
    for (int size : assets::kIconSizes)
        QTest::addRow("%d px", size) << size;
}

QImage readIcon(int size) {
    return QImage(iconPath(size)).convertToFormat(QImage::Format_ARGB32);
}

constexpr QRgb kBlack = qRgba(0, 0, 0, 255);
constexpr QRgb kWhite = qRgba(255, 255, 255, 255);
constexpr QPoint kHotSpot{12, 1};
constexpr QSize kCursorSize{32, 32};

bool isClear(QRgb pixel) {
    return qAlpha(pixel) == 0;
}

QImage cursorImage() {
    return about::linkCursorImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class TestAssets : public QObject {
    Q_OBJECT

private slots:
    void iconResourceIsAShapedPngOfItsSize_data();
    void iconResourceIsAShapedPngOfItsSize();
    void windowIconHoldsEachSizesOwnPicture_data();
    void windowIconHoldsEachSizesOwnPicture();
    void photographIsAJpegOfTheAboutBoxSize();

    void linkCursorIsTheHandWithItsHotSpot();
    void hotSpotIsTheFingertip();
    void handIsBlackOutlineAndWhiteFillOnClear();
    void outlineClosesTheFill();
};

void TestAssets::iconResourceIsAShapedPngOfItsSize_data() {
    addIconSizeRows();
}

void TestAssets::iconResourceIsAShapedPngOfItsSize() {
    QFETCH(int, size);
    QImageReader reader(iconPath(size));
    reader.setDecideFormatFromContent(true);
    QCOMPARE(reader.format(), QByteArray("png"));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), QSize(size, size));
    QVERIFY(image.hasAlphaChannel());

    // The tile is rounded: its corners show through, its middle does not.
    const int last = size - 1;
    for (const QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
        QVERIFY2(isClear(image.pixel(corner)),
                 qPrintable(QStringLiteral("corner %1,%2").arg(corner.x()).arg(corner.y())));
    QCOMPARE(qAlpha(image.pixel(size / 2, size / 2)), 255);
}

void TestAssets::windowIconHoldsEachSizesOwnPicture_data() {
    QTest::addColumn<int>("size");
    for (int size : assets::kWindowIconSizes)
        QTest::addRow("%d pixels", size) << size;
}

void TestAssets::windowIconHoldsEachSizesOwnPicture() {
    QFETCH(int, size);
    const QIcon icon = assets::windowIcon();
    QCOMPARE(icon.availableSizes().size(), int(assets::kWindowIconSizes.size()));
    QVERIFY(icon.availableSizes().contains(QSize(size, size)));
    const QImage fromIcon =
        icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(fromIcon, readIcon(size));
}

void TestAssets::photographIsAJpegOfTheAboutBoxSize() {
    QImageReader reader(kPhotographPath);
    reader.setDecideFormatFromContent(true);
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), QSize(120, 147));

    const QPixmap photograph = assets::photograph();
    QVERIFY(!photograph.isNull());
    QCOMPARE(photograph.size(), QSize(120, 147));
}

void TestAssets::linkCursorIsTheHandWithItsHotSpot() {
    const QCursor cursor = about::makeLinkCursor();
    QCOMPARE(cursor.shape(), Qt::BitmapCursor);
    QCOMPARE(cursor.hotSpot(), kHotSpot);
    QCOMPARE(cursor.pixmap().size(), kCursorSize);
    QVERIFY(cursor.pixmap().hasAlphaChannel());
    QCOMPARE(cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32), cursorImage());
}

void TestAssets::hotSpotIsTheFingertip() {
    const QImage image = cursorImage();
    QCOMPARE(image.size(), kCursorSize);
    QCOMPARE(image.pixel(kHotSpot), kBlack);
    // Inside the tip is the finger's fill; above it there is nothing.
    QCOMPARE(image.pixel(kHotSpot + QPoint(0, 1)), kWhite);
    for (int y = 0; y < kHotSpot.y(); ++y)
        for (int x = 0; x < image.width(); ++x)
            QVERIFY2(isClear(image.pixel(x, y)), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
}

void TestAssets::handIsBlackOutlineAndWhiteFillOnClear() {
    const QImage image = cursorImage();
    QVERIFY(image.hasAlphaChannel());
    int black = 0;
    int white = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            black += pixel == kBlack;
            white += pixel == kWhite;
            QVERIFY2(pixel == kBlack || pixel == kWhite || isClear(pixel),
                     qPrintable(QStringLiteral("%1,%2 is %3").arg(x).arg(y).arg(pixel, 8, 16)));
        }
    }
    QVERIFY(black > 0);
    QVERIFY(white > 0);
    const int last = kCursorSize.width() - 1;
    for (const QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
        QVERIFY(isClear(image.pixel(corner)));
}

void TestAssets::outlineClosesTheFill() {
    // No white pixel may touch the clear surroundings or the image's edge, or the hand would
    // show a gap in its outline.
    const QImage image = cursorImage();
    const QRect bounds = image.rect();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != kWhite)
                continue;
            for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                const QPoint next = QPoint(x, y) + step;
                QVERIFY2(bounds.contains(next) && !isClear(image.pixel(next)),
                         qPrintable(QStringLiteral("fill at %1,%2 is open").arg(x).arg(y)));
            }
        }
    }
}

QTEST_MAIN(TestAssets)
#include "tst_assets.moc"
