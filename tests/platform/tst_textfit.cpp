#include "platform/TextFit.h"

#include <QApplication>
#include <QRawFont>
#include <QTest>
#include <QWidget>

#include <map>
#include <set>

namespace {

// Design sizes, in points at 96 dots per inch, the way the texts fit or not.
using Refusals = std::map<qreal, QStringList>;

// Points at 96 dots per inch in points of this screen, as the fitting counts them.
qreal onScreen(qreal designPoints) {
    return platform::designFont(QFont()).pointSizeF() * designPoints / platform::kDesignPointSize;
}

qreal inDesignPoints(const QFont& font) {
    return font.pointSizeF() * platform::kDesignPointSize /
           platform::designFont(QFont()).pointSizeF();
}

// The design size a font stands for, to the half point.
qreal designSizeOf(const QFont& font) {
    return qRound(inDesignPoints(font) / platform::kShrinkStep) * platform::kShrinkStep;
}

QFont atDesignSize(qreal designPoints) {
    QFont font = platform::designFont(QApplication::font());
    font.setPointSizeF(onScreen(designPoints));
    return font;
}

} // namespace

// A control's texts are fitted at the largest size, from its own down by half points, at which
// every one of them fits, and at the smallest legible size where none does; a window shows the
// face of that size from its first frame.
class TestTextFit : public QObject {
    Q_OBJECT

private slots:
    void sizeTakenIsTheLargestAtWhichEveryTextFits_data();
    void sizeTakenIsTheLargestAtWhichEveryTextFits();
    void smallestSizeIsTakenWithoutAsking();
    void controlShowsItsFittedFaceFromTheFirstFrame_data();
    void controlShowsItsFittedFaceFromTheFirstFrame();
};

void TestTextFit::sizeTakenIsTheLargestAtWhichEveryTextFits_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<Refusals>("refusals"); // the texts that do not fit, by design size
    QTest::addColumn<qreal>("taken");

    const QStringList texts = {"lightgoldenrodyellow", "mediumpurple", "tan", "red"};
    QTest::newRow("every text fits at the design size") << texts << Refusals{} << 8.0;
    QTest::newRow("the longest text fits a half point down")
        << texts << Refusals{{8.0, {"lightgoldenrodyellow"}}} << 7.5;
    QTest::newRow("a short text is refused where the longer ones fit")
        << texts << Refusals{{8.0, {"tan"}}, {7.5, {"tan"}}} << 7.0;
    QTest::newRow("a size is refused by one text, the next by another")
        << texts
        << Refusals{{8.0, {"lightgoldenrodyellow", "red"}}, {7.5, {"red"}}, {7.0, {"mediumpurple"}}}
        << 6.5;
    QTest::newRow("the text refused last fits, one checked before it does not")
        << texts << Refusals{{8.0, {"red"}}, {7.5, {"lightgoldenrodyellow"}}} << 7.0;
    QTest::newRow("no size fits: the smallest legible one")
        << texts << Refusals{{8.0, {"tan"}}, {7.5, {"tan"}}, {7.0, {"tan"}}, {6.5, {"tan"}}}
        << platform::kLegiblePointSize;
    QTest::newRow("one text, refused down to the smallest size")
        << QStringList{"tan"} << Refusals{{8.0, {"tan"}}, {7.5, {"tan"}}, {7.0, {"tan"}}} << 6.5;
}

void TestTextFit::sizeTakenIsTheLargestAtWhichEveryTextFits() {
    QFETCH(QStringList, texts);
    QFETCH(Refusals, refusals);
    QFETCH(qreal, taken);

    const auto fits = [&refusals](const QString& text, const QFont& font) {
        const auto refused = refusals.find(designSizeOf(font));
        return refused == refusals.end() || !refused->second.contains(text);
    };
    const QFont fitted = platform::shrunkToFit(atDesignSize(platform::kDesignPointSize),
                                               platform::everyTextFits(texts, fits));
    QCOMPARE(inDesignPoints(fitted), taken);
}

void TestTextFit::smallestSizeIsTakenWithoutAsking() {
    // A caller may set each font it is asked about on its control; the one returned is the one
    // the control keeps.
    std::set<qreal> asked;
    const QFont fitted =
        platform::shrunkToFit(atDesignSize(platform::kDesignPointSize), [&](const QFont& font) {
            asked.insert(designSizeOf(font));
            return false;
        });
    QCOMPARE(inDesignPoints(fitted), platform::kLegiblePointSize);
    QCOMPARE(asked, (std::set<qreal>{8.0, 7.5, 7.0}));
}

void TestTextFit::controlShowsItsFittedFaceFromTheFirstFrame_data() {
    QTest::addColumn<bool>("byFace");    // whether the control stops measuring at the smallest face
    QTest::addColumn<qreal>("fitsFrom"); // the largest design size at which the texts fit, if any
    QTest::addColumn<qreal>("drawsAs");  // the design size whose face the control shows
    QTest::addColumn<qreal>("taken");

    for (const bool byFace : {false, true}) {
        const char* how = byFace ? "by face" : "by every size";
        QTest::addRow("%s, fits at the design size", how) << byFace << 8.0 << 8.0 << 8.0;
        QTest::addRow("%s, fits a half point down", how) << byFace << 7.5 << 7.5 << 7.5;
        // From here down the sizes draw in the smallest size's face, a fraction of a pixel apart.
        QTest::addRow("%s, fits a point down", how) << byFace << 7.0 << 7.0 << 7.0;
        QTest::addRow("%s, fits at no size", how) << byFace << 0.0 << platform::kLegiblePointSize
                                                  << (byFace ? 7.0 : platform::kLegiblePointSize);
    }
}

void TestTextFit::controlShowsItsFittedFaceFromTheFirstFrame() {
    QFETCH(bool, byFace);
    QFETCH(qreal, fitsFrom);
    QFETCH(qreal, drawsAs);
    QFETCH(qreal, taken);
    const QFont smallest = atDesignSize(platform::kLegiblePointSize);
    QVERIFY2(QRawFont::fromFont(atDesignSize(7.0)) == QRawFont::fromFont(smallest),
             "7 and 6.5 points no longer draw in one face here; the rows need other sizes");

    QWidget control;
    control.resize(200, 40);
    control.setFont(atDesignSize(platform::kDesignPointSize));
    std::set<qreal> askedInTheSmallestFace;
    const auto fits = [&](const QFont& font) {
        if (QRawFont::fromFont(font) == QRawFont::fromFont(smallest))
            askedInTheSmallestFace.insert(designSizeOf(font));
        return designSizeOf(font) <= fitsFrom;
    };
    if (byFace)
        platform::shrinkToFitByFace(&control, fits);
    else
        platform::shrinkToFit(&control, fits);

    // The face the control is given is the one of the largest size at which its texts fit, and
    // the smallest's where none do, before it is ever shown.
    QCOMPARE(QRawFont::fromFont(control.font()), QRawFont::fromFont(atDesignSize(drawsAs)));
    QCOMPARE(inDesignPoints(control.font()), taken);
    // By face, nothing is measured in the smallest size's face, where every text measures the
    // same at each size; by every size, 7 points is asked about before the floor is taken.
    const bool askedAtSeven = !byFace && fitsFrom <= 7.0;
    QCOMPARE(askedInTheSmallestFace, askedAtSeven ? std::set<qreal>{7.0} : std::set<qreal>{});
}

QTEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
