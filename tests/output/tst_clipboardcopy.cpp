/*
 * Presses the copy button with the mouse or the space bar and compares the clipboard with the text
 * of one of three line edits. A fresh window, button, boxes and ClipboardCopy are made before
 * every test or data row, and the clipboard is given a known text, so no row depends on the one
 * before. The boxes are addressed by the number of their output::Readout, both when a test fills
 * them and when it chooses one.
 */
#include "output/ClipboardCopy.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

#include <memory>

// "Копировать" on its own button and three boxes: it puts the text of the box chosen, as it
// stands at the moment of the press, on the clipboard as plain text.
class TestClipboardCopy : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void copiesTheTextChosenAtThePress_data();
    void copiesTheTextChosenAtThePress();
    void copiesTheBoxChosen_data();
    void copiesTheBoxChosen();
    void secondCopyLeavesTheSameText();
    void keyboardCopiesToo();

private:
    void copy() { QTest::mouseClick(m_button, Qt::LeftButton); }

    std::unique_ptr<QWidget> m_window;
    QPushButton* m_button = nullptr;
    // Indexed by output::Readout, so the order of the boxes here and in the constructor call must
    // follow that enum.
    std::array<QLineEdit*, 3> m_boxes{};
    output::ClipboardCopy* m_copy = nullptr;
};

void TestClipboardCopy::init() {
    m_window = std::make_unique<QWidget>();
    m_button = new QPushButton(QStringLiteral("Копировать"), m_window.get());
    for (QLineEdit*& box : m_boxes)
        box = new QLineEdit(m_window.get());
    m_copy =
        new output::ClipboardCopy(m_button, {m_boxes[0], m_boxes[1], m_boxes[2]}, m_window.get());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // A known text from before the press: without it, a press that copies nothing could pass on
    // what the previous row left.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
}

void TestClipboardCopy::cleanup() {
    // The button and the boxes are children of the window and go with it; the raw pointers to them
    // are stale until init() runs again.
    m_window.reset();
}

void TestClipboardCopy::copiesTheTextChosenAtThePress_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("a hex code") << "#9370D8";
    QTest::newRow("a hex code in lower case") << "#9370d8";
    QTest::newRow("a list's text with its capital") << "Aliceblue";
    QTest::newRow("a joined name, with its Cyrillic letters intact") << "magenta или fuchsia";
    QTest::newRow("no name: the clipboard is emptied") << "";
}

void TestClipboardCopy::copiesTheTextChosenAtThePress() {
    QFETCH(QString, text);

    QLineEdit* hexBox = m_boxes[std::size_t(output::Readout::Hex)];
    // The first copy puts another text on the clipboard, so the second can pass only if the box is
    // read anew at the press. For the empty row it also shows that the clipboard is really
    // emptied.
    hexBox->setText(QStringLiteral("chosen before"));
    copy();
    hexBox->setText(text);
    copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), text);
    const QMimeData* offered = QGuiApplication::clipboard()->mimeData();
    QVERIFY(offered != nullptr);
    QCOMPARE(offered->text(), text);
}

void TestClipboardCopy::copiesTheBoxChosen_data() {
    QTest::addColumn<int>("readout");
    QTest::newRow("the decimal box") << int(output::Readout::Decimal);
    QTest::newRow("the hex box, chosen at the start") << int(output::Readout::Hex);
    QTest::newRow("the name box") << int(output::Readout::Name);
}

void TestClipboardCopy::copiesTheBoxChosen() {
    QFETCH(int, readout);

    const QStringList texts = {"14184595", "#9370D8", "mediumpurple"};
    for (std::size_t i = 0; i < m_boxes.size(); ++i)
        m_boxes[i]->setText(texts[qsizetype(i)]);
    // The hex row leaves the choice alone, so that it tests what is chosen at the start.
    if (readout != int(output::Readout::Hex))
        m_copy->setChoice(output::Readout(readout));
    copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), texts[readout]);
}

void TestClipboardCopy::secondCopyLeavesTheSameText() {
    m_boxes[std::size_t(output::Readout::Hex)]->setText(QStringLiteral("cyan или aqua"));
    copy();
    copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("cyan или aqua"));
}

void TestClipboardCopy::keyboardCopiesToo() {
    m_copy->setChoice(output::Readout::Decimal);
    m_boxes[std::size_t(output::Readout::Decimal)]->setText(QStringLiteral("16776960"));
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // The space bar presses a push button only while that has the keyboard focus, which in turn
    // needs the active window awaited above.
    m_button->setFocus();
    QTest::keyClick(m_button, Qt::Key_Space);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("16776960"));
}

QTEST_MAIN(TestClipboardCopy)
#include "tst_clipboardcopy.moc"
