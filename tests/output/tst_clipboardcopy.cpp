/*
 * Presses a real button and reads the system clipboard back. The text to copy passes through one
 * shared field: a test sets it, the callback given to the copier returns it, and the press carries
 * it to the clipboard. Each test gets a new window and a clipboard with known contents.
 */
#include "output/ClipboardCopy.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

#include <memory>

// "Копировать" on its own button: it puts the text chosen at the moment of the press on the
// clipboard, as plain text.
class TestClipboardCopy : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void copiesTheTextChosenAtThePress_data();
    void copiesTheTextChosenAtThePress();
    void secondCopyLeavesTheSameText();
    void keyboardCopiesToo();

private:
    void copy() { QTest::mouseClick(m_button, Qt::LeftButton); }

    std::unique_ptr<QWidget> m_window;
    QPushButton* m_button = nullptr;
    QString m_chosen;
};

void TestClipboardCopy::init() {
    m_window = std::make_unique<QWidget>();
    m_button = new QPushButton(QStringLiteral("Копировать"), m_window.get());
    // The callback reads the field when it is called, so a test can change the text after this
    // point.
    new output::ClipboardCopy(
        m_button, [this] { return m_chosen; }, m_window.get());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // The clipboard outlives a test's window; this text keeps a copy that did nothing from passing
    // on what an earlier test left.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
}

void TestClipboardCopy::cleanup() {
    // Deletes the button with its window; init() sets the pointer anew.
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

    // A first copy of another text shows that the second press asks again, and gives the empty row
    // something to clear.
    m_chosen = QStringLiteral("chosen before");
    copy();
    m_chosen = text;
    copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), text);
    // The clipboard owns this object, so it is only read here, before the clipboard changes again.
    const QMimeData* offered = QGuiApplication::clipboard()->mimeData();
    QVERIFY(offered != nullptr);
    QCOMPARE(offered->text(), text);
}

void TestClipboardCopy::secondCopyLeavesTheSameText() {
    m_chosen = QStringLiteral("cyan или aqua");
    copy();
    copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("cyan или aqua"));
}

void TestClipboardCopy::keyboardCopiesToo() {
    m_chosen = QStringLiteral("16776960");
    // Keyboard focus needs an active window; an exposed one is not enough.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_button->setFocus();
    QTest::keyClick(m_button, Qt::Key_Space);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("16776960"));
}

QTEST_MAIN(TestClipboardCopy)
#include "tst_clipboardcopy.moc"
