#include "platform/ClickArea.h"
#include "platform/TextBox.h"
#include "support/FormDriving.h"

#include <QClipboard>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>

using namespace driving;

// "Копировать" and the three choices beside the readouts, read back from the clipboard.
class TestClipboardCopy : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void copiesTheChosenReadout_data();
    void copiesTheChosenReadout();
    void copiesWhatTheBoxShows_data();
    void copiesWhatTheBoxShows();
    void emptyNameEmptiesTheClipboard();
    void secondCopyLeavesTheSameText();

private:
    const Form1Controls& ui() const { return m_form->controls(); }
    void copy() { QTest::mouseClick(ui().Command2, Qt::LeftButton); }
    void swatch(int number) {
        QTest::mouseClick(
            m_form->findChild<platform::ClickArea*>(QStringLiteral("Label%1").arg(number)),
            Qt::LeftButton);
    }

    std::unique_ptr<Form1> m_form;
};

void TestClipboardCopy::init() {
    m_form = openForm1();
    QVERIFY(m_form);
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
}

void TestClipboardCopy::cleanup() {
    m_form.reset();
}

void TestClipboardCopy::copiesTheChosenReadout_data() {
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("copied");

    QTest::newRow("hex code, chosen at start") << ""
                                               << "#9370D8";
    QTest::newRow("decimal value") << "Option1"
                                   << "14184595";
    QTest::newRow("hex code") << "Option2"
                              << "#9370D8";
    QTest::newRow("name") << "Option3"
                          << "mediumpurple";
}

void TestClipboardCopy::copiesTheChosenReadout() {
    QFETCH(QString, choice);
    QFETCH(QString, copied);

    if (!choice.isEmpty())
        QTest::mouseClick(m_form->findChild<QRadioButton*>(choice), Qt::LeftButton);
    copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    QCOMPARE(m_form->state().ClipText, copied);
}

void TestClipboardCopy::copiesWhatTheBoxShows_data() {
    QTest::addColumn<QString>("pick");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("copied");

    QTest::newRow("hex code in lower case") << "lower case"
                                            << "Option2"
                                            << "#9370d8";
    QTest::newRow("list text with its capital") << "list Aliceblue"
                                                << "Option3"
                                                << "Aliceblue";
    QTest::newRow("list text Aqua") << "list Aqua"
                                    << "Option3"
                                    << "Aqua";
    QTest::newRow("table name after the same swatch") << "list Aqua, swatch 135"
                                                      << "Option3"
                                                      << "cyan или aqua";
    QTest::newRow("joined Cyrillic name, magenta") << "swatch 130"
                                                   << "Option3"
                                                   << "magenta или fuchsia";
    QTest::newRow("decimal value after a pick") << "swatch 1"
                                                << "Option1"
                                                << "0";
}

void TestClipboardCopy::copiesWhatTheBoxShows() {
    QFETCH(QString, pick);
    QFETCH(QString, choice);
    QFETCH(QString, copied);

    if (pick == QLatin1String("lower case"))
        QTest::mouseClick(ui().Option8, Qt::LeftButton);
    if (pick.startsWith(QLatin1String("list"))) {
        QTest::mouseClick(ui().Option5, Qt::LeftButton);
        clickEntry(ui().List1, pick.contains(QLatin1String("Aqua")) ? 2 : 0);
        QTest::mouseClick(ui().Option4, Qt::LeftButton);
    }
    if (const qsizetype at = pick.indexOf(QLatin1String("swatch ")); at >= 0)
        swatch(pick.mid(at + 7).toInt());
    QTest::mouseClick(m_form->findChild<QRadioButton*>(choice), Qt::LeftButton);
    copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    // Plain text, with the Cyrillic letters intact.
    const QMimeData* offered = QGuiApplication::clipboard()->mimeData();
    QVERIFY(offered->hasText());
    QCOMPARE(offered->text(), copied);
}

void TestClipboardCopy::emptyNameEmptiesTheClipboard() {
    QTest::keyClick(ui().Slider1, Qt::Key_Right);
    QCOMPARE(ui().Text7->text(), QString());
    QTest::mouseClick(ui().Option3, Qt::LeftButton);
    copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());
    QCOMPARE(m_form->state().ClipText, QString());
}

void TestClipboardCopy::secondCopyLeavesTheSameText() {
    swatch(135);
    QTest::mouseClick(ui().Option3, Qt::LeftButton);
    copy();
    copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("cyan или aqua"));
    // The keyboard reaches the button as well.
    QTest::mouseClick(ui().Option1, Qt::LeftButton);
    ui().Command2->setFocus();
    QTest::keyClick(ui().Command2, Qt::Key_Space);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("16776960"));
}

QTEST_MAIN(TestClipboardCopy)
#include "tst_clipboardcopy.moc"
