/*
 * Drives a freshly opened form with simulated clicks and keys, then compares the text in Text6
 * with the letter case picked by Option7 (upper) or Option8 (lower). init() opens a new form for
 * each test and data row, so every run starts from #9370D8 with Option7 checked, and cleanup()
 * destroys it. Tests that must show nothing else moved take a snapshot with othersNow() before the
 * click and compare it afterwards. The data-driven test selects lower case first and then changes
 * the colour in one of four ways.
 */
#include "platform/ClickArea.h"
#include "platform/TextBox.h"
#include "support/FormDriving.h"

#include <QPushButton>
#include <QRadioButton>

using namespace driving;

// The two case buttons beside the hex box, and how every later pick follows them.
class TestHexCase : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void switchingRewritesOnlyTheHexBox();
    void theSelectedButtonAgainChangesNothing();
    void codesWithoutLettersReadTheSame();
    // Qt Test pairs this with the slot below by the _data suffix, so the two must be renamed
    // together.
    void everyRoadFollowsLowerCase_data();
    void everyRoadFollowsLowerCase();
    void listPickKeepsItsTextAcrossASwitch();
    void keyboardSwitchesToo();

private:
    // Valid only between init() and cleanup(), since it dereferences m_form.
    const Form1Controls& ui() const { return m_form->controls(); }
    QString othersNow() const;

    std::unique_ptr<Form1> m_form;
};

void TestHexCase::init() {
    m_form = openForm1();
    QVERIFY(m_form);
}

void TestHexCase::cleanup() {
    m_form.reset();
}

// Joins everything a case switch must leave alone into one string, so a single comparison covers
// it. Text6 and state.HexCode are left out because they are what the switch rewrites.
QString TestHexCase::othersNow() const {
    const Form1State& state = m_form->state();
    return QStringList{ui().Text1->text(),
                       ui().Text2->text(),
                       ui().Text3->text(),
                       ui().Text5->text(),
                       ui().Text7->text(),
                       state.ColorName,
                       QString::number(state.LastColor),
                       QString::number(state.CurrentColor),
                       QString::number(ui().Picture1->backgroundColor())}
        .join(u'|');
}

void TestHexCase::switchingRewritesOnlyTheHexBox() {
    const QString others = othersNow();
    QTest::mouseClick(ui().Option8, Qt::LeftButton);
    QVERIFY(ui().Option8->isChecked() && !ui().Option7->isChecked());
    QCOMPARE(ui().Text6->text(), QStringLiteral("#9370d8"));
    QCOMPARE(m_form->state().HexCode, QStringLiteral("#9370d8"));
    QCOMPARE(othersNow(), others);
    // The number holds red in its lowest byte: 0xD8 * 65536 + 0x70 * 256 + 0x93 = 14184595 for
    // #9370D8.
    QCOMPARE(ui().Text5->text(), QStringLiteral("14184595"));
    QCOMPARE(ui().Text7->text(), QStringLiteral("mediumpurple"));

    QTest::mouseClick(ui().Option7, Qt::LeftButton);
    QVERIFY(ui().Option7->isChecked() && !ui().Option8->isChecked());
    QCOMPARE(ui().Text6->text(), QStringLiteral("#9370D8"));
    QCOMPARE(othersNow(), others);
}

void TestHexCase::theSelectedButtonAgainChangesNothing() {
    QTest::mouseClick(ui().Option7, Qt::LeftButton);
    QVERIFY(ui().Option7->isChecked());
    QCOMPARE(ui().Text6->text(), QStringLiteral("#9370D8"));
    QTest::mouseClick(ui().Option8, Qt::LeftButton);
    QTest::mouseClick(ui().Option8, Qt::LeftButton);
    QVERIFY(ui().Option8->isChecked());
    QCOMPARE(ui().Text6->text(), QStringLiteral("#9370d8"));
}

void TestHexCase::codesWithoutLettersReadTheSame() {
    // green, 32768: Label7.
    QTest::mouseClick(m_form->findChild<platform::ClickArea*>(QStringLiteral("Label7")),
                      Qt::LeftButton);
    QCOMPARE(ui().Text6->text(), QStringLiteral("#008000"));
    QTest::mouseClick(ui().Option8, Qt::LeftButton);
    // With digits only, both cases give the same string, so the switch must leave the code intact.
    QCOMPARE(ui().Text6->text(), QStringLiteral("#008000"));
    QCOMPARE(m_form->state().HexCode, QStringLiteral("#008000"));
}

void TestHexCase::everyRoadFollowsLowerCase_data() {
    QTest::addColumn<QString>("road");
    QTest::newRow("swatch") << "swatch";
    QTest::newRow("list entry") << "list";
    QTest::newRow("palette point") << "palette";
    QTest::newRow("track bar") << "slider";
}

void TestHexCase::everyRoadFollowsLowerCase() {
    QFETCH(QString, road);

    // Lower case is chosen before the pick, so the pick itself has to write the code that way.
    QTest::mouseClick(ui().Option8, Qt::LeftButton);
    if (road == QLatin1String("swatch")) {
        // dodgerblue, #1E90FF
        QTest::mouseClick(m_form->findChild<platform::ClickArea*>(QStringLiteral("Label131")),
                          Qt::LeftButton);
    } else if (road == QLatin1String("list")) {
        // The list has to be the visible view before one of its entries can be clicked.
        QTest::mouseClick(ui().Option5, Qt::LeftButton);
        clickEntry(ui().List1, 41); // Dodgerblue
    } else if (road == QLatin1String("palette")) {
        QTest::mouseClick(ui().Option6, Qt::LeftButton);
        clickAt(ui().Picture2->drawingArea(), QPoint(120, 30));
    } else {
        // The last branch takes any road not named above, so a new data row needs its own branch.
        QTest::keyClick(ui().Slider3, Qt::Key_End);
    }
    const QString shown = ui().Text6->text();
    QCOMPARE(shown, codeOf(m_form->state().CurrentColor).toLower());
    // Guards against an empty proof: a code such as #008000 equals its own lower-case form and
    // would pass the comparison above in either case.
    QVERIFY2(shown.contains(QRegularExpression(QStringLiteral("[a-f]"))), qPrintable(shown));
}

void TestHexCase::listPickKeepsItsTextAcrossASwitch() {
    QTest::mouseClick(ui().Option5, Qt::LeftButton);
    clickEntry(ui().List1, 2); // Aqua
    QTest::mouseClick(ui().Option8, Qt::LeftButton);
    QCOMPARE(ui().Text6->text(), QStringLiteral("#00ffff"));
    // The name keeps its capital A although the code beside it turned to lower case.
    QCOMPARE(ui().Text7->text(), QStringLiteral("Aqua"));
}

void TestHexCase::keyboardSwitchesToo() {
    // Tab reaches the selected button of the group; the arrow keys move the selection.
    ui().Option7->setFocus();
    QTest::keyClick(ui().Option7, Qt::Key_Down);
    QVERIFY(ui().Option8->isChecked());
    QCOMPARE(ui().Text6->text(), QStringLiteral("#9370d8"));
    // The first arrow key moved the focus along with the selection, so the second goes to
    // whichever button now holds it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QVERIFY(ui().Option7->isChecked());
    QCOMPARE(ui().Text6->text(), QStringLiteral("#9370D8"));
}

QTEST_MAIN(TestHexCase)
#include "tst_hexcase.moc"
