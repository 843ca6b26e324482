#include "color/ColorForms.h"
#include "color/ColorFromText.h"

#include <QTest>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

using namespace color;

// Every one of the 16,777,216 colours, written in each form that names it exactly and pasted
// back, is the colour it was written from, read as lying inside sRGB. The forms that cannot name
// every colour are left to tst_colorfromtext: hsl() in whole degrees and percents, the hex digits
// without "#" that spell a decimal readout, and the name.
class TestEveryColourPastesBack : public QObject {
    Q_OBJECT

private slots:
    void everyColourInEveryExactForm_data();
    void everyColourInEveryExactForm();
};

namespace {

constexpr ColorForm kInexactForms[] = {ColorForm::CssHsl, ColorForm::HexDigits, ColorForm::Name};

// The first colour of the range, if any, that its form does not give back.
std::optional<ColorValue> firstColourNotGivenBack(ColorForm form, ColorValue first,
                                                  ColorValue last) {
    for (ColorValue value = first; value <= last; ++value) {
        const PastedColor pasted = colorFromText(colorInForm(form, value, LetterCase::Upper));
        if (pasted != PastedColor{PasteOutcome::Color, value})
            return value;
    }
    return std::nullopt;
}

} // namespace

void TestEveryColourPastesBack::everyColourInEveryExactForm_data() {
    QTest::addColumn<int>("form");
    for (const ColorFormEntry& entry : kColorForms)
        if (std::find(std::begin(kInexactForms), std::end(kInexactForms), entry.form) ==
            std::end(kInexactForms))
            QTest::newRow(std::string(entry.shortName).c_str()) << int(entry.form);
}

// The colours are shared out among the machine's cores, each taking every n-th block.
void TestEveryColourPastesBack::everyColourInEveryExactForm() {
    QFETCH(int, form);

    constexpr ColorValue kBlock = 65536;
    const unsigned workers = std::max(1u, std::thread::hardware_concurrency());
    std::atomic<ColorValue> nextBlock = 0;
    std::atomic<ColorValue> firstFailure = kWhite + 1;
    std::vector<std::thread> threads;
    for (unsigned i = 0; i < workers; ++i) {
        threads.emplace_back([&] {
            for (ColorValue block = nextBlock++; block * kBlock <= kWhite; block = nextBlock++) {
                const std::optional<ColorValue> failure = firstColourNotGivenBack(
                    ColorForm(form), block * kBlock, block * kBlock + kBlock - 1);
                if (failure) {
                    ColorValue seen = firstFailure;
                    while (*failure < seen && !firstFailure.compare_exchange_weak(seen, *failure))
                        ;
                }
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();

    if (firstFailure <= kWhite) {
        const std::string text = colorInForm(ColorForm(form), firstFailure, LetterCase::Upper);
        const PastedColor pasted = colorFromText(text);
        QFAIL(qPrintable(QStringLiteral("%1 of %2 gave %3 (outcome %4, outside sRGB %5)")
                             .arg(QString::fromStdString(text))
                             .arg(firstFailure.load())
                             .arg(pasted.value)
                             .arg(int(pasted.outcome))
                             .arg(pasted.outOfGamut)));
    }
}

QTEST_APPLESS_MAIN(TestEveryColourPastesBack)
#include "tst_everycolourpastesback.moc"
