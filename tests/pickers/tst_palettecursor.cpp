#include "pickers/PaletteCursor.h"

#include <QBitmap>
#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QTest>

#include <array>

using namespace pickers;

namespace {

enum class Kind { Transparent, Black, White, Inverted };

// The top-left arrowhead as a picture of rows 5 to 13, columns 5 to 13: B black, W white.
constexpr int kArtTop = 5;
constexpr int kArtLeft = 5;
constexpr std::array<const char*, 9> kTopLeftArrowhead{
    "...B.....", // row 5
    "...BB....", // row 6
    "...BWB...", // row 7
    "BBBBWWB..", // row 8
    ".BWWWWWB.", // row 9
    "..BWWWWWB", // row 10
    "...BWWWWB", // row 11
    "....BWWWB", // row 12
    ".....BBBB", // row 13
};

Kind artAt(int x, int y) {
    const int row = y - kArtTop;
    const int column = x - kArtLeft;
    if (row < 0 || row >= static_cast<int>(kTopLeftArrowhead.size()) || column < 0 || column >= 9)
        return Kind::Transparent;
    switch (kTopLeftArrowhead[row][column]) {
    case 'B':
        return Kind::Black;
    case 'W':
        return Kind::White;
    default:
        return Kind::Transparent;
    }
}

// The whole cursor: the drawn arrowhead in the top-left quadrant, its mirror images in the
// other three, the centre inverting.
Kind expectedAt(int x, int y) {
    if (x == 15 && y == 15)
        return Kind::Inverted;
    const int artX = x <= 15 ? x : 30 - x;
    const int artY = y <= 15 ? y : 30 - y;
    return artAt(artX, artY);
}

const char* kindName(Kind kind) {
    switch (kind) {
    case Kind::Black:
        return "black";
    case Kind::White:
        return "white";
    case Kind::Inverted:
        return "inverting";
    default:
        return "transparent";
    }
}

// A set bit of a bitmap is Qt::color1, which reads back as black.
bool isSet(const QImage& plane, int x, int y) {
    return qGray(plane.pixel(x, y)) < 128;
}

// Qt's rule for the two planes of a cursor.
Kind kindOf(bool bitmap, bool mask) {
    if (mask)
        return bitmap ? Kind::Black : Kind::White;
    return bitmap ? Kind::Inverted : Kind::Transparent;
}

Kind kindAt(const QImage& bitmap, const QImage& mask, int x, int y) {
    return kindOf(isSet(bitmap, x, y), isSet(mask, x, y));
}

// What each kind of pixel looks like in the cursor's picture, where the screen cannot be
// inverted.
QRgb pictureColour(Kind kind) {
    switch (kind) {
    case Kind::Black:
        return qRgb(0, 0, 0);
    case Kind::White:
        return qRgb(255, 255, 255);
    case Kind::Inverted:
        return qRgb(128, 128, 128);
    default:
        return qRgba(0, 0, 0, 0);
    }
}

QString colourName(QRgb colour) {
    return QStringLiteral("#%1").arg(colour, 8, 16, QLatin1Char('0'));
}

} // namespace

class TestPaletteCursor : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void planesAre32By32();
    void everyPixelIsTheArrowheadsOrTransparent();
    void landmarks_data();
    void landmarks();
    void pictureIsTheArrowheadsWithAGreyCentre();
    void platforms_data();
    void platforms();
    void cursorCarriesThePlanesAndTheHotSpot_data();
    void cursorCarriesThePlanesAndTheHotSpot();
    void cursorCarriesThePictureAndTheHotSpot_data();
    void cursorCarriesThePictureAndTheHotSpot();
    void cursorFollowsTheRunningPlatform();

private:
    QImage m_bitmap;
    QImage m_mask;
};

void TestPaletteCursor::initTestCase() {
    m_bitmap = paletteCursorBitmap().toImage();
    m_mask = paletteCursorMask().toImage();
}

void TestPaletteCursor::planesAre32By32() {
    QCOMPARE(m_bitmap.size(), QSize(32, 32));
    QCOMPARE(m_mask.size(), QSize(32, 32));
}

void TestPaletteCursor::everyPixelIsTheArrowheadsOrTransparent() {
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const Kind actual = kindAt(m_bitmap, m_mask, x, y);
            const Kind expected = expectedAt(x, y);
            QVERIFY2(actual == expected,
                     qPrintable(QStringLiteral("(%1, %2) is %3, not %4")
                                    .arg(x)
                                    .arg(y)
                                    .arg(kindName(actual), kindName(expected))));
        }
    }
}

// A few pixels named outright, to check the mirroring of the expectation itself: the mirror
// lines are column and row 15, so the tips of the four arrowheads sit two pixels apart.
void TestPaletteCursor::landmarks_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("kind");

    QTest::newRow("centre inverts the screen") << 15 << 15 << int(Kind::Inverted);
    QTest::newRow("top-left tip (13, 13) is black") << 13 << 13 << int(Kind::Black);
    QTest::newRow("top-right tip (17, 13) is black") << 17 << 13 << int(Kind::Black);
    QTest::newRow("bottom-left tip (13, 17) is black") << 13 << 17 << int(Kind::Black);
    QTest::newRow("bottom-right tip (17, 17) is black") << 17 << 17 << int(Kind::Black);
    QTest::newRow("top-left barb end (5, 8) is black") << 5 << 8 << int(Kind::Black);
    QTest::newRow("top-right barb end (25, 8) is black") << 25 << 8 << int(Kind::Black);
    QTest::newRow("bottom-right tail (22, 25) is black") << 22 << 25 << int(Kind::Black);
    QTest::newRow("inside top-left (9, 9) is white") << 9 << 9 << int(Kind::White);
    QTest::newRow("inside bottom-left (9, 21) is white") << 9 << 21 << int(Kind::White);
    QTest::newRow("between the tips (15, 13) is transparent") << 15 << 13 << int(Kind::Transparent);
    QTest::newRow("next to the centre (16, 15) is transparent")
        << 16 << 15 << int(Kind::Transparent);
    QTest::newRow("corner (0, 0) is transparent") << 0 << 0 << int(Kind::Transparent);
    QTest::newRow("corner (31, 31) is transparent") << 31 << 31 << int(Kind::Transparent);
}

void TestPaletteCursor::landmarks() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, kind);

    QCOMPARE(kindName(expectedAt(x, y)), kindName(static_cast<Kind>(kind)));
    QCOMPARE(kindName(kindAt(m_bitmap, m_mask, x, y)), kindName(static_cast<Kind>(kind)));
}

// The picture that stands in for the planes where the platform cannot invert the screen: the
// same arrowheads, fully opaque or fully transparent, the centre mid grey.
void TestPaletteCursor::pictureIsTheArrowheadsWithAGreyCentre() {
    const QImage picture = paletteCursorImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(picture.size(), QSize(32, 32));
    QVERIFY(picture.hasAlphaChannel());
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb actual = picture.pixel(x, y);
            const QRgb expected = pictureColour(expectedAt(x, y));
            QVERIFY2(actual == expected, qPrintable(QStringLiteral("(%1, %2) is %3, not %4 (%5)")
                                                        .arg(x)
                                                        .arg(y)
                                                        .arg(colourName(actual))
                                                        .arg(colourName(expected))
                                                        .arg(kindName(expectedAt(x, y)))));
        }
    }
    QCOMPARE(colourName(picture.pixel(15, 15)),
             colourName(pickers::kPaletteCursorCentreWithoutInversion));
}

// Qt's platform names, and whether the cursor there may invert the screen.
void TestPaletteCursor::platforms_data() {
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("inverts");

    QTest::newRow("xcb: X11 inverts, the look stays as it was") << "xcb" << true;
    QTest::newRow("windows inverts") << "windows" << true;
    QTest::newRow("wayland: a bitmap cursor would give it an empty buffer") << "wayland" << false;
    QTest::newRow("wayland-egl: named by its prefix only") << "wayland-egl" << false;
    QTest::newRow("cocoa: macOS shows pictures") << "cocoa" << false;
    QTest::newRow("offscreen shows nothing, gets the picture") << "offscreen" << false;
    QTest::newRow("a name that only begins like xcb is not X11") << "xcb-glx" << false;
    QTest::newRow("empty name") << "" << false;
}

void TestPaletteCursor::platforms() {
    QFETCH(QString, platform);
    QFETCH(bool, inverts);

    QCOMPARE(platformInvertsCursorPixels(platform), inverts);
}

void TestPaletteCursor::cursorCarriesThePlanesAndTheHotSpot_data() {
    QTest::addColumn<QString>("platform");
    QTest::newRow("xcb") << "xcb";
    QTest::newRow("windows") << "windows";
}

void TestPaletteCursor::cursorCarriesThePlanesAndTheHotSpot() {
    QFETCH(QString, platform);

    const QCursor cursor = makePaletteCursor(platform);
    QCOMPARE(cursor.shape(), Qt::BitmapCursor);
    QCOMPARE(cursor.hotSpot(), QPoint(15, 15));
    QCOMPARE(cursor.bitmap().toImage(), m_bitmap);
    QCOMPARE(cursor.mask().toImage(), m_mask);
    QVERIFY(cursor.pixmap().isNull());
}

void TestPaletteCursor::cursorCarriesThePictureAndTheHotSpot_data() {
    QTest::addColumn<QString>("platform");
    QTest::newRow("wayland") << "wayland";
    QTest::newRow("wayland-egl") << "wayland-egl";
    QTest::newRow("cocoa") << "cocoa";
}

// Qt's Wayland plugin copies a cursor's pixmap into the buffer it hands the compositor: a
// cursor without one gives it a buffer of size zero, and the ordinary arrow stays.
void TestPaletteCursor::cursorCarriesThePictureAndTheHotSpot() {
    QFETCH(QString, platform);

    const QCursor cursor = makePaletteCursor(platform);
    QCOMPARE(cursor.shape(), Qt::BitmapCursor);
    QCOMPARE(cursor.hotSpot(), QPoint(15, 15));
    QCOMPARE(cursor.pixmap().size(), QSize(32, 32));
    QCOMPARE(cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
             paletteCursorImage().convertToFormat(QImage::Format_ARGB32));
}

// The tests run on the offscreen platform, which cannot invert: the cursor made for the
// running platform is the picture.
void TestPaletteCursor::cursorFollowsTheRunningPlatform() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    const QCursor cursor = makePaletteCursor();
    QCOMPARE(cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
             paletteCursorImage().convertToFormat(QImage::Format_ARGB32));
    QCOMPARE(cursor.hotSpot(), QPoint(15, 15));
}

QTEST_MAIN(TestPaletteCursor)
#include "tst_palettecursor.moc"
