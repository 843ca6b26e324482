#include "output/ReadoutBox.h"

#include <QTest>

#include <memory>

// A readout box on its own: it shows a text the user can read but not edit, from its start.
class TestReadoutBox : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showsATooLongTextFromItsStart();
    void typingChangesNothing();

private:
    std::unique_ptr<output::ReadoutBox> m_box;
};

void TestReadoutBox::init() {
    m_box = std::make_unique<output::ReadoutBox>();
    m_box->resize(100, 20);
    m_box->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_box.get()));
}

void TestReadoutBox::cleanup() {
    m_box.reset();
}

void TestReadoutBox::showsATooLongTextFromItsStart() {
    // A text far wider than the box starts as its first letters do where they fit it: the left
    // of the box shows them the same, up to the last of them.
    const QString letters = QStringLiteral("WWWW");
    QVERIFY(m_box->showsWhole(letters, m_box->font()));
    const QRect start(0, 0, m_box->fontMetrics().horizontalAdvance(letters.left(3)),
                      m_box->height());
    m_box->showText(letters);
    const QImage fitting = m_box->grab(start).toImage();
    m_box->showText(letters + QString(60, QLatin1Char('x')));
    QCOMPARE(m_box->grab(start).toImage(), fitting);
}

void TestReadoutBox::typingChangesNothing() {
    m_box->showText(QStringLiteral("#9370D8"));
    m_box->setFocus();
    QTest::keyClicks(m_box.get(), QStringLiteral("12"));
    QTest::keyClick(m_box.get(), Qt::Key_Backspace);
    QCOMPARE(m_box->text(), QStringLiteral("#9370D8"));
}

QTEST_MAIN(TestReadoutBox)
#include "tst_readoutbox.moc"
