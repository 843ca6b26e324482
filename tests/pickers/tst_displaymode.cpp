/*
 * Switches a freshly opened form between its three views by mouse and by arrow keys, and checks
 * which view is visible and which button is checked. Option4 goes with Picture3, Option5 with
 * List1 and Option6 with Picture2. visibleViews() and readouts() turn the form's state into plain
 * strings, so one comparison shows both a missing view and an extra one, or any changed text box.
 */
#include "platform/TextBox.h"
#include "support/FormDriving.h"

#include <QRadioButton>

using namespace driving;

// The three option buttons of "Вид отображения" and the views they show.
class TestDisplayMode : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void eachButtonShowsItsViewOnly_data();
    void eachButtonShowsItsViewOnly();
    void arrowKeysSwitchToo();
    void switchingKeepsColourAndListSelection();

private:
    // Needs the form that init() opened, so it can't be used after cleanup().
    const Form1Controls& ui() const { return m_form->controls(); }
    QString visibleViews() const;
    QString readouts() const;

    std::unique_ptr<Form1> m_form;
};

void TestDisplayMode::init() {
    m_form = openForm1();
    QVERIFY(m_form);
}

void TestDisplayMode::cleanup() {
    m_form.reset();
}

// Names the visible views in a fixed order, separated by spaces. Two views showing at once would
// give "Picture2 List1", which matches no expected single name. isVisible() is also false while
// the window itself is hidden, so the form must be open.
QString TestDisplayMode::visibleViews() const {
    QStringList views;
    // The casts give the three different widget types one common type, which the braced list
    // needs.
    for (QWidget* view : {static_cast<QWidget*>(ui().Picture2),
                          static_cast<QWidget*>(ui().Picture3), static_cast<QWidget*>(ui().List1)})
        if (view->isVisible())
            views << view->objectName();
    return views.join(u' ');
}

QString TestDisplayMode::readouts() const {
    return QStringList{ui().Text1->text(), ui().Text2->text(), ui().Text3->text(),
                       ui().Text5->text(), ui().Text6->text(), ui().Text7->text()}
        .join(u'|');
}

void TestDisplayMode::eachButtonShowsItsViewOnly_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("shown");

    // No clicks at all: this row checks the view the form opens with.
    QTest::newRow("start state") << QStringList{} << "Picture3";
    QTest::newRow("текстовый shows the list") << QStringList{"Option5"} << "List1";
    QTest::newRow("палитра shows the palette") << QStringList{"Option6"} << "Picture2";
    QTest::newRow("цветовой again shows the swatches")
        << QStringList{"Option5", "Option6", "Option4"} << "Picture3";
    QTest::newRow("the selected button again changes nothing")
        << QStringList{"Option6", "Option6"} << "Picture2";
}

void TestDisplayMode::eachButtonShowsItsViewOnly() {
    QFETCH(QStringList, clicks);
    QFETCH(QString, shown);

    // Each entry must be the object name of a radio button, as findChild() looks it up by that
    // name.
    for (const QString& option : clicks)
        QTest::mouseClick(m_form->findChild<QRadioButton*>(option), Qt::LeftButton);
    QCOMPARE(visibleViews(), shown);
    const bool paletteShown = shown == QLatin1String("Picture2");
    const bool listShown = shown == QLatin1String("List1");
    QCOMPARE(ui().Option6->isChecked(), paletteShown);
    QCOMPARE(ui().Option5->isChecked(), listShown);
    // Option4 is expected when neither other view is: "Picture3" makes both flags false, so only
    // this button may be checked.
    QCOMPARE(ui().Option4->isChecked(), !paletteShown && !listShown);
}

void TestDisplayMode::arrowKeysSwitchToo() {
    ui().Option4->setFocus();
    QTest::keyClick(ui().Option4, Qt::Key_Right);
    QCOMPARE(visibleViews(), QStringLiteral("List1"));
    // Focus moves with the selection, so each further key goes to the newly focused button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(visibleViews(), QStringLiteral("Picture2"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QCOMPARE(visibleViews(), QStringLiteral("Picture3"));
}

void TestDisplayMode::switchingKeepsColourAndListSelection() {
    QTest::mouseClick(ui().Option5, Qt::LeftButton);
    clickEntry(ui().List1, 100);
    // Taken after the pick, so the later comparisons hold the picked colour, not the starting one.
    const QString picked = readouts();
    QTest::mouseClick(ui().Option6, Qt::LeftButton);
    QCOMPARE(readouts(), picked);
    QTest::mouseClick(ui().Option4, Qt::LeftButton);
    QCOMPARE(readouts(), picked);
    QTest::mouseClick(ui().Option5, Qt::LeftButton);
    QCOMPARE(readouts(), picked);
    QCOMPARE(ui().List1->currentRow(), 100);
    // A list's current row and its selection are separate in Qt, so both are checked.
    QCOMPARE(ui().List1->selectedItems().size(), 1);
}

QTEST_MAIN(TestDisplayMode)
#include "tst_displaymode.moc"
