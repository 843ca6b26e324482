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
    QTest::addColumn<bool>("onceShown"); // whether the control may settle once on screen
    QTest::addColumn<qreal>("fitsFrom"); // the largest design size at which the texts fit, if any
    QTest::addColumn<qreal>("taken");

    for (const bool onceShown : {false, true}) {
        const char* settles = onceShown ? "settling once shown" : "settling at once";
        QTest::addRow("%s, fits at the design size", settles) << onceShown << 8.0 << 8.0;
        QTest::addRow("%s, fits a half point down", settles) << onceShown << 7.5 << 7.5;
        // Here the sizes draw in the smallest size's face, a fraction of a pixel apart.
        QTest::addRow("%s, fits a point down", settles) << onceShown << 7.0 << 7.0;
        QTest::addRow("%s, fits at no size", settles)
            << onceShown << 0.0 << platform::kLegiblePointSize;
    }
}

void TestTextFit::controlShowsItsFittedFaceFromTheFirstFrame() {
    QFETCH(bool, onceShown);
    QFETCH(qreal, fitsFrom);
    QFETCH(qreal, taken);

    QWidget control;
    control.resize(200, 40);
    control.setFont(atDesignSize(platform::kDesignPointSize));
    const auto fits = [fitsFrom](const QFont& font) {
        return designSizeOf(font) <= fitsFrom;
    };
    if (onceShown)
        platform::shrinkToFitOnceShown(&control, fits);
    else
        platform::shrinkToFit(&control, fits);
    const QFont expected = atDesignSize(taken);
    // Before it is ever painted, the control has a size that draws as the one it ends with, and
    // the very size where it settles at once.
    QCOMPARE(QRawFont::fromFont(control.font()), QRawFont::fromFont(expected));
    if (!onceShown)
        QCOMPARE(inDesignPoints(control.font()), taken);

    control.show();
    QVERIFY(QTest::qWaitForWindowExposed(&control));
    // Painted, the control settles when the event loop comes back.
    QCoreApplication::processEvents();
    QCOMPARE(inDesignPoints(control.font()), taken);
}

QTEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
