#include "color/ColorFromText.h"
#include "color/ColorSpaceMatrices.h"

#include <QTest>

#include <cmath>
#include <numbers>

using namespace color;

// The colour spaces of CSS Color 4 pasted as its worked examples say they look, and colours far
// outside sRGB brought into it as its gamut mapping brings them.
class TestColorConversions : public QObject {
    Q_OBJECT

private slots:
    void workedExamplesOfTheSpaces_data();
    void workedExamplesOfTheSpaces();
    void coloursOutsideSrgbAreMappedIntoIt_data();
    void coloursOutsideSrgbAreMappedIntoIt();
};

namespace {

QByteArray shown(const PastedColor& pasted) {
    if (pasted.outcome != PasteOutcome::Color)
        return "no colour";
    return QByteArray::number(redOf(pasted.value)) + ", " +
           QByteArray::number(greenOf(pasted.value)) + ", " +
           QByteArray::number(blueOf(pasted.value)) +
           (pasted.outOfGamut ? " from outside sRGB" : "");
}

PastedColor pasted(const QByteArray& text) {
    return colorFromText(std::string_view(text.constData(), std::size_t(text.size())));
}

// The gamut mapping's pseudocode worked once more, apart from the program: in long double, from
// XYZ (D65) through each space's own steps rather than the program's merged matrices, with the
// matrices of CSS Color 4's sample code as the one table of them.
namespace working {

using Real = long double;
using Vector = std::array<Real, 3>;

Vector apply(const matrices::Matrix& matrix, const Vector& v) {
    Vector result{};
    for (std::size_t row = 0; row < 3; ++row)
        for (std::size_t k = 0; k < 3; ++k)
            result[row] += Real(matrix[row][k]) * v[k];
    return result;
}

Real encoded(Real linear) {
    const Real magnitude = std::fabs(linear);
    const Real value = magnitude > 0.0031308L ? 1.055L * std::pow(magnitude, 1 / 2.4L) - 0.055L
                                              : 12.92L * magnitude;
    return linear < 0 ? -value : value;
}

Real linearOf(Real encodedValue) {
    const Real magnitude = std::fabs(encodedValue);
    const Real value =
        magnitude <= 0.04045L ? magnitude / 12.92L : std::pow((magnitude + 0.055L) / 1.055L, 2.4L);
    return encodedValue < 0 ? -value : value;
}

Vector srgbOfXyz(const Vector& xyz) {
    const Vector linear = apply(matrices::kXyzToLinearSrgb, xyz);
    return {encoded(linear[0]), encoded(linear[1]), encoded(linear[2])};
}

Vector xyzOfSrgb(const Vector& srgb) {
    return apply(matrices::kLinearSrgbToXyz,
                 {linearOf(srgb[0]), linearOf(srgb[1]), linearOf(srgb[2])});
}

Vector oklabOfXyz(const Vector& xyz) {
    const Vector lms = apply(matrices::kXyzToLms, xyz);
    return apply(matrices::kLmsToOklab, {std::cbrt(lms[0]), std::cbrt(lms[1]), std::cbrt(lms[2])});
}

Vector xyzOfOklab(const Vector& oklab) {
    const Vector roots = apply(matrices::kOklabToLms, oklab);
    return apply(matrices::kLmsToXyz,
                 {roots[0] * roots[0] * roots[0], roots[1] * roots[1] * roots[1],
                  roots[2] * roots[2] * roots[2]});
}

Vector oklabOfOklch(const Vector& oklch) {
    const Real hue = oklch[2] * std::numbers::pi_v<Real> / 180;
    return {oklch[0], oklch[1] * std::cos(hue), oklch[1] * std::sin(hue)};
}

Real chromaOf(const Vector& oklab) {
    return std::sqrt(oklab[1] * oklab[1] + oklab[2] * oklab[2]);
}

// CIE Lab (D50) to XYZ (D65): the CIE's formulas, then Bradford's adaptation.
Vector xyzOfLab(const Vector& lab) {
    const Real kappa = 24389.0L / 27;
    const Real epsilon = 216.0L / 24389;
    const Real fy = (lab[0] + 16) / 116;
    const Real fx = lab[1] / 500 + fy;
    const Real fz = fy - lab[2] / 200;
    auto cubedOr = [&](Real f) {
        return f * f * f > epsilon ? f * f * f : (116 * f - 16) / kappa;
    };
    const Vector relative = {cubedOr(fx), lab[0] > kappa * epsilon ? fy * fy * fy : lab[0] / kappa,
                             cubedOr(fz)};
    const Vector d50 = {relative[0] * Real(matrices::kD50White[0]), relative[1],
                        relative[2] * Real(matrices::kD50White[2])};
    return apply(matrices::kD50ToD65, d50);
}

bool inGamut(const Vector& srgb) {
    return std::all_of(srgb.begin(), srgb.end(), [](Real c) { return c >= 0 && c <= 1; });
}

Vector clip(const Vector& srgb) {
    return {std::clamp<Real>(srgb[0], 0, 1), std::clamp<Real>(srgb[1], 0, 1),
            std::clamp<Real>(srgb[2], 0, 1)};
}

Real deltaEOK(const Vector& srgb, const Vector& oklab) {
    const Vector other = oklabOfXyz(xyzOfSrgb(srgb));
    return std::hypot(other[0] - oklab[0], other[1] - oklab[1], other[2] - oklab[2]);
}

// CSS Color 4's binary search with local MINDE, step by step, for a colour outside sRGB.
Vector gamutMapped(const Vector& originXyz) {
    const Vector origin = oklabOfXyz(originXyz);
    if (origin[0] >= 1)
        return {1, 1, 1};
    if (origin[0] <= 0)
        return {0, 0, 0};
    const Real jnd = 0.02L;
    const Real epsilon = 0.0001L;
    const Real hue = std::atan2(origin[2], origin[1]) * 180 / std::numbers::pi_v<Real>;
    Vector current = origin;
    Vector clipped = clip(srgbOfXyz(xyzOfOklab(current)));
    if (deltaEOK(clipped, current) < jnd)
        return clipped;
    Real min = 0;
    Real max = chromaOf(origin);
    bool minInGamut = true;
    while (max - min > epsilon) {
        const Real chroma = (min + max) / 2;
        current = oklabOfOklch({origin[0], chroma, hue});
        const Vector srgb = srgbOfXyz(xyzOfOklab(current));
        if (minInGamut && inGamut(srgb)) {
            min = chroma;
            continue;
        }
        clipped = clip(srgb);
        const Real e = deltaEOK(clipped, current);
        if (e < jnd) {
            if (jnd - e < epsilon)
                return clipped;
            minInGamut = false;
            min = chroma;
        } else {
            max = chroma;
        }
    }
    return clipped;
}

QByteArray levelsOf(const Vector& srgb) {
    QByteArray text;
    for (std::size_t i = 0; i < srgb.size(); ++i)
        text += (i > 0 ? ", " : "") + QByteArray::number(int(std::floor(srgb[i] * 255 + 0.5L)));
    return text + " from outside sRGB";
}

} // namespace working

} // namespace

void TestColorConversions::workedExamplesOfTheSpaces_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");

    // Each text and the colour that CSS Color 4's text gives for it: a hex code, a name, or
    // percentages of 255, here worked into levels. Its examples of colours that are "exactly
    // equivalent" to #7654CD, 118, 84, 205, and to white:
    QTest::newRow("lab(), #7654CD")
        << QByteArray("lab(44.36% 36.05 -58.99)") << QByteArray("118, 84, 205");
    QTest::newRow("xyz-d50, #7654CD")
        << QByteArray("color(xyz-d50 0.2005 0.14089 0.4472)") << QByteArray("118, 84, 205");
    QTest::newRow("xyz-d65, #7654CD")
        << QByteArray("color(xyz-d65 0.21661 0.14602 0.59452)") << QByteArray("118, 84, 205");
    QTest::newRow("xyz-d50, white")
        << QByteArray("color(xyz-d50 0.9643 1 0.8251)") << QByteArray("255, 255, 255");
    QTest::newRow("xyz-d65, white")
        << QByteArray("color(xyz-d65 0.9505 1 1.089)") << QByteArray("255, 255, 255");
    // "These are the same color": rgb(69.1% 13.9% 25.9%), 176.2, 35.4, 66.0.
    QTest::newRow("srgb") << QByteArray("color(srgb 0.691 0.139 0.259)")
                          << QByteArray("176, 35, 66");
    QTest::newRow("srgb-linear") << QByteArray("color(srgb-linear 0.435 0.017 0.055)")
                                 << QByteArray("176, 35, 66");
    // rgb(64.55% 2.065% 26.03%): 164.6, 5.3, 66.4.
    QTest::newRow("display-p3") << QByteArray("color(display-p3 0.591 0.123 0.264)")
                                << QByteArray("165, 5, 66");
    QTest::newRow("display-p3-linear")
        << QByteArray("color(display-p3-linear 0.3081 0.014 0.0567)") << QByteArray("165, 5, 66");
    QTest::newRow("display-p3, goldenrod")
        << QByteArray("color(display-p3 0.823 0.6554 0.2537)") << QByteArray("218, 165, 32");
    // rgb(95.1% 53.3% 33%): 242.5, 135.9, 84.2.
    QTest::newRow("xyz") << QByteArray("color(xyz 0.472 0.372 0.131)")
                         << QByteArray("243, 136, 84");

    // The samples of lab(), lch(), oklab() and oklch() with their swatches: rgb(49.06% 13.87%
    // 15.9%) is 125.1, 35.4, 40.5; rgb(77.61% 36.34% 2.45%) 197.9, 92.7, 6.2; rgb(61.65% 57.51%
    // 9.28%) 157.2, 146.7, 23.7; rgb(40.73% 65.12% 22.35%) 103.9, 166.1, 57.0; rgb(38.29%
    // 67.27% 93.85%) 97.6, 171.5, 239.3. (The purple of each set is given to fewer figures than
    // its levels need, so it is left out.)
    const QByteArray red = "125, 35, 41";
    const QByteArray orange = "198, 93, 6";
    const QByteArray olive = "157, 147, 24";
    const QByteArray green = "104, 166, 57";
    const QByteArray blue = "98, 172, 239";
    QTest::newRow("lab, red") << QByteArray("lab(29.2345% 39.3825 20.0664)") << red;
    QTest::newRow("lab, orange") << QByteArray("lab(52.2345 40.1645 59.9971)") << orange;
    QTest::newRow("lab, olive") << QByteArray("lab(60.2345 -5.3654 58.956)") << olive;
    QTest::newRow("lab, green") << QByteArray("lab(62.2345% -34.9638 47.7721)") << green;
    QTest::newRow("lab, blue") << QByteArray("lab(67.5345 -8.6911 -41.6019)") << blue;
    QTest::newRow("lab, percentages of a and b")
        << QByteArray("lab(29.69% 44.888% -29.04%)") << QByteArray("128, 0, 128");
    QTest::newRow("lch, red") << QByteArray("lch(29.2345% 44.2 27)") << red;
    QTest::newRow("lch, orange") << QByteArray("lch(52.2345% 72.2 56.2)") << orange;
    QTest::newRow("lch, olive") << QByteArray("lch(60.2345 59.2 95.2)") << olive;
    QTest::newRow("lch, green") << QByteArray("lch(62.2345% 59.2 126.2)") << green;
    QTest::newRow("lch, blue") << QByteArray("lch(67.5345% 42.5 258.2)") << blue;
    QTest::newRow("oklab, red") << QByteArray("oklab(40.101% 0.1147 0.0453)") << red;
    QTest::newRow("oklab, olive") << QByteArray("oklab(0.65125 -0.0320 0.1274)") << olive;
    QTest::newRow("oklab, green") << QByteArray("oklab(66.016% -0.1084 0.1114)") << green;
    QTest::newRow("oklab, blue") << QByteArray("oklab(72.322% -0.0465 -0.1150)") << blue;
    QTest::newRow("oklch, red") << QByteArray("oklch(40.101% 0.12332 21.555)") << red;
    QTest::newRow("oklch, orange") << QByteArray("oklch(59.686% 0.15619 49.7694)") << orange;
    QTest::newRow("oklch, olive") << QByteArray("oklch(0.65125 0.13138 104.097)") << olive;
    QTest::newRow("oklch, green") << QByteArray("oklch(0.66016 0.15546 134.231)") << green;
    QTest::newRow("oklch, blue") << QByteArray("oklch(72.322% 0.12403 247.996)") << blue;

    // Single examples: sRGB blue and yellow in Lab; rgb(41.66% 15.34% 90.66%), 106.2, 39.1,
    // 231.2; rgb(50.2% 0.7% 49.9%), 128.0, 1.8, 127.2; rgb(42.07% 49.6% 25.23%), 107.3, 126.5,
    // 64.3.
    QTest::newRow("lab, blue") << QByteArray("lab(29.567% 68.298 -112.0294)")
                               << QByteArray("0, 0, 255");
    QTest::newRow("lab, yellow") << QByteArray("lab(97.607% -15.753 93.388)")
                                 << QByteArray("255, 255, 0");
    QTest::newRow("lch, violet") << QByteArray("lch(37% 105.0 305.00)")
                                 << QByteArray("106, 39, 231");
    QTest::newRow("oklch, purple")
        << QByteArray("oklch(42.1% 0.192 328.6)") << QByteArray("128, 2, 127");
    QTest::newRow("oklch, with trailing zeros")
        << QByteArray("oklch(56.43% 0.0900 123.40)") << QByteArray("107, 126, 64");
    // hwb(150 20% 10%) "is the same color as" rgb(20% 90% 55%), 51, 229.5, 140.25; and
    // hwb(45 40% 80%) is 40 / (40 + 80) of white, rgb(33.33% 33.33% 33.33%).
    QTest::newRow("hwb") << QByteArray("hwb(150 20% 10%)") << QByteArray("51, 230, 140");
    QTest::newRow("hwb, achromatic") << QByteArray("hwb(45 40% 80%)") << QByteArray("85, 85, 85");
    QTest::newRow("hwb, normalized hue")
        << QByteArray("hwb(740deg 20% 30%)") << QByteArray("179, 94, 51"); // 178.5, 93.5, 51
    QTest::newRow("hsl, orange") << QByteArray("hsl(38.824 100% 50%)") << QByteArray("255, 165, 0");
    // rgb(146.064 107.457 131.223) "is equal to" rgb(57.28% 42.14% 51.46%).
    QTest::newRow("rgb with fractions")
        << QByteArray("rgb(146.064 107.457 131.223)") << QByteArray("146, 107, 131");
}

void TestColorConversions::workedExamplesOfTheSpaces() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);

    QCOMPARE(shown(pasted(text)), expected);
}

void TestColorConversions::coloursOutsideSrgbAreMappedIntoIt_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");

    using namespace working;
    // Each worked by the pseudocode above; color.js, the library of CSS Color 4's editors, gives
    // the same levels for each.
    // Display P3's red: OkLCh 0.6486, 0.2995, 29.0; sRGB's red is darker (0.6280), so the chroma
    // comes down to where the clipped colour is within a JND: 255, 11, 12.
    QTest::newRow("display-p3's red")
        << QByteArray("color(display-p3 1 0 0)")
        << levelsOf(gamutMapped(apply(matrices::kLinearDisplayP3ToXyz, {1, 0, 0})));
    // A green of chroma 0.4, twice sRGB's most at that lightness: 21, 192, 0.
    QTest::newRow("oklch's green far out")
        << QByteArray("oklch(0.7 0.4 140)")
        << levelsOf(gamutMapped(xyzOfOklab(oklabOfOklch({0.7L, 0.4L, 140}))));
    // A magenta of CIE chroma 120: 242, 0, 128.
    QTest::newRow("lab's magenta far out")
        << QByteArray("lab(50% 120 0)") << levelsOf(gamutMapped(xyzOfLab({50, 120, 0})));
    QTest::newRow("rec2020's green")
        << QByteArray("color(rec2020 0 1 0)")
        << levelsOf(gamutMapped(apply(matrices::kLinearRec2020ToXyz, {0, 1, 0})));
    // Past sRGB by more than a JND's clip, where the search ends in the first clip: 255, 128, 128.
    QTest::newRow("a clip within a JND") << QByteArray("color(srgb 1.02 0.5 0.5)")
                                         << levelsOf(gamutMapped(xyzOfSrgb({1.02L, 0.5L, 0.5L})));
    // Lighter than white, with a colour: white.
    QTest::newRow("lighter than white")
        << QByteArray("oklch(100% 0.2 30)") << QByteArray("255, 255, 255 from outside sRGB");
    // Within half a level of the gamut, no level shows the difference: no note.
    QTest::newRow("within half a level of sRGB")
        << QByteArray("color(srgb 1.001 0.5 -0.001)") << QByteArray("255, 128, 0");
    QTest::newRow("just past half a level of sRGB")
        << QByteArray("color(srgb 1.0025 0.5 0.5)")
        << QByteArray("255, 128, 128 from outside sRGB");
}

void TestColorConversions::coloursOutsideSrgbAreMappedIntoIt() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);

    QCOMPARE(shown(pasted(text)), expected);
}

QTEST_APPLESS_MAIN(TestColorConversions)
#include "tst_colorconversions.moc"
