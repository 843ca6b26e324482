#include "WebPlatformCases.h"
#include "color/ColorFromText.h"

#include <QTest>

using namespace color;

// The paste reads the web platform's own test rows of CSS colours as they expect
// (WebPlatformCases.h): a colour, one that is not opaque, or nothing.
class TestWebPlatformColors : public QObject {
    Q_OBJECT

private slots:
    void readsAsTheWebPlatformExpects_data();
    void readsAsTheWebPlatformExpects();
};

namespace {

using web_platform_cases::Expected;

// An outcome for comparisons and failure messages: "r, g, b", "translucent" or "nothing". Whether
// a colour lay outside sRGB is the gamut mapping's tests' concern, not the files'.
QByteArray shown(Expected expected, ColorValue value) {
    switch (expected) {
    case Expected::Color:
        return QByteArray::number(redOf(value)) + ", " + QByteArray::number(greenOf(value)) + ", " +
               QByteArray::number(blueOf(value));
    case Expected::Translucent:
        return "translucent";
    case Expected::Refused:
        break;
    }
    return "nothing";
}

Expected expectedOf(PasteOutcome outcome) {
    switch (outcome) {
    case PasteOutcome::Color:
        return Expected::Color;
    case PasteOutcome::Translucent:
        return Expected::Translucent;
    case PasteOutcome::NoColor:
        break;
    }
    return Expected::Refused;
}

} // namespace

void TestWebPlatformColors::readsAsTheWebPlatformExpects_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");

    for (const web_platform_cases::Row& row : web_platform_cases::kRows) {
        const QByteArray text(row.text.data(), qsizetype(row.text.size()));
        QTest::newRow(QByteArray(row.file + QByteArray(": ") + text).constData())
            << text << shown(row.expected, row.value);
    }
}

void TestWebPlatformColors::readsAsTheWebPlatformExpects() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);

    const PastedColor pasted =
        colorFromText(std::string_view(text.constData(), std::size_t(text.size())));
    QCOMPARE(shown(expectedOf(pasted.outcome), pasted.value), expected);
}

QTEST_APPLESS_MAIN(TestWebPlatformColors)
#include "tst_webplatformcolors.moc"
