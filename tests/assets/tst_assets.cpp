/*
 * Reads the icon and photograph files straight from the compiled-in resources and checks what the
 * assets functions hand out against them. Qt Test calls each _data slot before the slot it is
 * named after, which then runs once per icon size. The window icon is compared with the files
 * pixel by pixel, the photograph it returns by size alone.
 */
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

// A missing file gives a null image, which stays null when converted, so a comparison fails rather
// than crashes. The fixed format matters because images of different formats do not compare equal.
QImage readIcon(int size) {
    return QImage(iconPath(size)).convertToFormat(QImage::Format_ARGB32);
}

bool isClear(QRgb pixel) {
    return qAlpha(pixel) == 0;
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
};

void TestAssets::iconResourceIsAShapedPngOfItsSize_data() {
    addIconSizeRows();
}

void TestAssets::iconResourceIsAShapedPngOfItsSize() {
    QFETCH(int, size);
    QImageReader reader(iconPath(size));
    // The content decides, not the suffix, so a JPEG named .png would show up as jpeg. The format
    // is asked for before read(), since a reader that has no image left reports none.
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
    // The count rules out extra sizes, and the rows together rule out missing ones.
    QCOMPARE(icon.availableSizes().size(), int(assets::kWindowIconSizes.size()));
    QVERIFY(icon.availableSizes().contains(QSize(size, size)));
    // Without a picture of its own, a size could be scaled down from a larger one, which the
    // comparison with the file would reveal.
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

// QPixmap needs a running GUI application, which this macro creates.
QTEST_MAIN(TestAssets)
#include "tst_assets.moc"
