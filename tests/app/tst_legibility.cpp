#include "app/Form1.h"
#include "platform/TextBox.h"

#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// The size of the text's ink: the box around the pixels dark enough to be text rather than a
// frame or a background. A caption cut off at an edge leaves a smaller box.
QSize inkOf(QWidget* widget) {
    const QImage image = widget->grab().toImage();
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 80)
                ink |= QRect(x, y, 1, 1);
    return ink.size();
}

} // namespace

// With the default font, every readout and button caption shows whole in its fixed box: the
// same text in a roomier box of the same kind shows no more ink.
class TestLegibility : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void readoutsShowWhole_data();
    void readoutsShowWhole();
    void buttonCaptionsShowWhole_data();
    void buttonCaptionsShowWhole();

private:
    std::unique_ptr<Form1> m_form;
};

void TestLegibility::init() {
    m_form = std::make_unique<Form1>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void TestLegibility::cleanup() {
    m_form.reset();
}

void TestLegibility::readoutsShowWhole_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");

    QTest::newRow("red level") << "Text1"
                               << "255";
    QTest::newRow("green level") << "Text2"
                                 << "188";
    QTest::newRow("blue level") << "Text3"
                                << "208";
    QTest::newRow("decimal value") << "Text5"
                                   << "16777215";
    QTest::newRow("hex code, widest letters") << "Text6"
                                              << "#DDDDDD";
    QTest::newRow("hex code, lower case") << "Text6"
                                          << "#dddddd";
    QTest::newRow("name") << "Text7"
                          << "mediumpurple";
    QTest::newRow("joined Cyrillic name") << "Text7"
                                          << "cyan или aqua";
    QTest::newRow("name with descenders") << "Text7"
                                          << "lightgrey";
}

void TestLegibility::readoutsShowWhole() {
    QFETCH(QString, box);
    QFETCH(QString, text);

    auto* readout = m_form->findChild<platform::TextBox*>(box);
    QVERIFY(readout != nullptr);
    readout->showText(text);
    platform::TextBox roomy(text);
    roomy.setPalette(readout->palette());
    roomy.resize(readout->width() + 60, readout->height() + 20);
    QVERIFY(inkOf(readout).isValid());
    QCOMPARE(inkOf(readout), inkOf(&roomy));
}

void TestLegibility::buttonCaptionsShowWhole_data() {
    QTest::addColumn<QString>("button");
    QTest::newRow("help") << "Command3";
    QTest::newRow("exit") << "Command1";
    QTest::newRow("copy") << "Command2";
}

void TestLegibility::buttonCaptionsShowWhole() {
    QFETCH(QString, button);

    auto* pushButton = m_form->findChild<QPushButton*>(button);
    QVERIFY(pushButton != nullptr);
    QPushButton roomy(pushButton->text());
    roomy.resize(pushButton->width() + 60, pushButton->height() + 20);
    QVERIFY(inkOf(pushButton).isValid());
    QCOMPARE(inkOf(pushButton), inkOf(&roomy));
}

QTEST_MAIN(TestLegibility)
#include "tst_legibility.moc"
