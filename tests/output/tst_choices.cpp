#include "color/ColorText.h"
#include "output/CaseChoice.h"
#include "output/CopyChoice.h"
#include "output/Readout.h"

#include <QApplication>
#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// The two choices of the output on their own buttons, one above the other as in the window:
// the case choice on two small push buttons that show pressed while chosen, the copy choice on
// three circles. Every test runs for each of the two.
class TestChoices : public QObject {
    Q_OBJECT

private slots:
    void initTestCase_data();
    void init();
    void cleanup();

    void eachButtonTellsItsChoice();
    void theChosenButtonAgainTellsItAgain();
    void arrowKeysMoveTheChoiceWithinTheGroup();

private:
    // Which buttons are shown chosen, by their ids.
    QList<int> chosen() const;
    QList<int> told() const;

    std::unique_ptr<QWidget> m_window;
    QList<QAbstractButton*> m_buttons; // from top to bottom
    QButtonGroup* m_choice = nullptr;
    std::unique_ptr<QSignalSpy> m_told;
};

void TestChoices::initTestCase_data() {
    // The ids the buttons stand for, from top to bottom.
    QTest::addColumn<QList<int>>("ids");
    QTest::newRow("case choice") << QList<int>{int(color::LetterCase::Upper),
                                               int(color::LetterCase::Lower)};
    QTest::newRow("copy choice") << QList<int>{
        int(output::Readout::Decimal), int(output::Readout::Hex), int(output::Readout::Name)};
}

void TestChoices::init() {
    QFETCH_GLOBAL(QList<int>, ids);
    m_window = std::make_unique<QWidget>();
    for (int place = 0; place < ids.size(); ++place) {
        QAbstractButton* button = nullptr;
        if (ids.size() == 2) {
            button = new QPushButton(m_window.get());
            button->setCheckable(true);
        } else {
            button = new QRadioButton(m_window.get());
        }
        button->setGeometry(0, 20 * place, 16, 16);
        m_buttons << button;
    }
    m_choice = ids.size() == 2 ? output::makeCaseChoice(m_buttons[0], m_buttons[1], m_window.get())
                               : output::makeCopyChoice(m_buttons[0], m_buttons[1], m_buttons[2],
                                                        m_window.get());
    m_choice->button(ids.first())->setChecked(true);
    m_told = std::make_unique<QSignalSpy>(m_choice, &QButtonGroup::idClicked);
    m_window->resize(40, 20 * int(ids.size()));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestChoices::cleanup() {
    m_told.reset();
    m_buttons.clear();
    m_window.reset();
}

QList<int> TestChoices::chosen() const {
    QList<int> ids;
    for (QAbstractButton* button : m_buttons)
        if (button->isChecked())
            ids << m_choice->id(button);
    return ids;
}

QList<int> TestChoices::told() const {
    QList<int> ids;
    for (const QList<QVariant>& signal : *m_told)
        ids << signal.first().toInt();
    return ids;
}

void TestChoices::eachButtonTellsItsChoice() {
    QFETCH_GLOBAL(QList<int>, ids);
    // From the bottom up, so that every click moves the choice.
    for (qsizetype place = m_buttons.size() - 1; place >= 0; --place) {
        QTest::mouseClick(m_buttons[place], Qt::LeftButton);
        QCOMPARE(chosen(), QList<int>{ids[place]});
        QCOMPARE(told().last(), ids[place]);
    }
    QCOMPARE(told().size(), m_buttons.size());
}

void TestChoices::theChosenButtonAgainTellsItAgain() {
    QFETCH_GLOBAL(QList<int>, ids);
    // The top button is chosen at start; a click cannot take the choice away from it.
    for (int clicks = 1; clicks <= 2; ++clicks) {
        QTest::mouseClick(m_buttons[0], Qt::LeftButton);
        QCOMPARE(chosen(), QList<int>{ids[0]});
        QCOMPARE(told(), QList<int>(clicks, ids[0]));
    }
}

void TestChoices::arrowKeysMoveTheChoiceWithinTheGroup() {
    QFETCH_GLOBAL(QList<int>, ids);
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_buttons[0]->setFocus();
    QTest::keyClick(m_buttons[0], Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), m_buttons[1]);
    QCOMPARE(chosen(), QList<int>{ids[1]});
    QTest::keyClick(m_buttons[1], Qt::Key_Up);
    QCOMPARE(chosen(), QList<int>{ids[0]});
    QCOMPARE(told(), (QList<int>{ids[1], ids[0]}));
}

QTEST_MAIN(TestChoices)
#include "tst_choices.moc"
