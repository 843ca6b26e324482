/*
 * Checks that a family name can be replaced by the name of the face it is drawn in without
 * changing a pixel. The first test takes that name from platform::drawnFamily and compares
 * pictures of one sample text at several pixel sizes. The second sets an application font, has it
 * renamed and compares pictures from before and after.
 */
#include "platform/FontFamily.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTest>

namespace {

// Capitals and small letters of both alphabets the program shows, and the characters of its
// readouts.
const QString kSample = QStringLiteral("Вид отображения Ёё #1E90FF lightgoldenrodyellow 16777215");

// The pixel sizes the program's texts come to at its design sizes and at the desktop's own.
constexpr int kPixelSizes[] = {9, 10, 11, 12, 15};

QImage drawn(const QFont& font, const QString& text) {
    // The fill comes first because a new QImage holds uninitialised pixels, and two drawings of
    // the same text could then compare unequal.
    QImage image(420, 24, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignVCenter, text);
    return image;
}

QFont inPixels(const QString& family, int pixels) {
    QFont font(family);
    font.setPixelSize(pixels);
    return font;
}

// Whether the family is one that faces carry, rather than a name for another.
bool namesItsFace(const QString& family) {
    return QRawFont::fromFont(QFont(family)).familyName() == family;
}

} // namespace

class TestFontFamily : public QObject {
    Q_OBJECT

private slots:
    void familyDrawsAsTheNameItStandsFor_data();
    void familyDrawsAsTheNameItStandsFor();
    void applicationFontIsNamedByItsFamilyAndDrawsAsBefore();
};

void TestFontFamily::familyDrawsAsTheNameItStandsFor_data() {
    QTest::addColumn<QString>("name");

    QTest::newRow("Qt's font where the desktop gives none") << QStringLiteral("Sans Serif");
    QTest::newRow("Qt's serif") << QStringLiteral("Serif");
    QTest::newRow("Qt's fixed pitch") << QStringLiteral("Monospace");
    QTest::newRow("a family no font has") << QStringLiteral("No Such Family");
    // The name is read from the face in use, so the row does not depend on a particular font being
    // installed.
    QTest::newRow("a family of installed fonts")
        << QRawFont::fromFont(QFont(QStringLiteral("Sans Serif"))).familyName();
}

void TestFontFamily::familyDrawsAsTheNameItStandsFor() {
    QFETCH(QString, name);
    const QString family = platform::drawnFamily(name);

    QVERIFY2(namesItsFace(family), qPrintable(family));
    // A name that faces already carry must come back unchanged; for other names only the drawing
    // is compared.
    if (namesItsFace(name))
        QCOMPARE(family, name);
    for (const int pixels : kPixelSizes)
        QVERIFY2(drawn(inPixels(family, pixels), kSample) == drawn(inPixels(name, pixels), kSample),
                 qPrintable(QStringLiteral("%1 px in %2").arg(pixels).arg(family)));
}

void TestFontFamily::applicationFontIsNamedByItsFamilyAndDrawsAsBefore() {
    const QFont desktop(QStringLiteral("Sans Serif"), 9);
    const QFont menus(QStringLiteral("Serif"), 7);
    QApplication::setFont(desktop);
    // Set after the general font, since setting that one without a class name drops the fonts set
    // per class.
    QApplication::setFont(menus, "QMenu");
    const QImage before = drawn(QApplication::font(), kSample);

    platform::nameApplicationFontByItsFamily();

    QCOMPARE(QApplication::font().family(), platform::drawnFamily(desktop.family()));
    QCOMPARE(QApplication::font().pointSizeF(), desktop.pointSizeF());
    QCOMPARE(QApplication::font("QMenu"), menus);
    QVERIFY(drawn(QApplication::font(), kSample) == before);
}

QTEST_MAIN(TestFontFamily)
#include "tst_fontfamily.moc"
