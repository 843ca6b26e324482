/*
 * Switches between the swatches, the name list and the palette by mouse and arrow keys, and checks
 * which view is visible and which button is checked. The tests compare the text from
 * visibleViews(), which lists the visible views by object name. The swatches show at the start,
 * and the list is null until it is first chosen. The last test also checks that a switch keeps the
 * colour and the list's selection.
 */
#include "output/ReadoutBox.h"
#include "support/MainWindowFixture.h"
#include "support/WindowDriving.h"

#include <QRadioButton>

using namespace driving;

// The three option buttons of "Вид отображения" and the views they show.
class TestViewSwitch : public MainWindowFixture {
    Q_OBJECT

private slots:
    void eachButtonShowsItsViewOnly_data();
    void eachButtonShowsItsViewOnly();
    void arrowKeysSwitchToo();
    void switchingKeepsColourAndListSelection();

private:
    QString visibleViews() const;
};

// With one view showing the result is just its name. Two at once would give "paletteView
// swatchView" and none an empty text, so a single comparison catches both.
QString TestViewSwitch::visibleViews() const {
    // The list exists once it has first been shown.
    QStringList views;
    // The casts give the braces one element type, without which the loop would not compile.
    for (QWidget* view :
         {static_cast<QWidget*>(ui().paletteView), static_cast<QWidget*>(ui().swatchView),
          static_cast<QWidget*>(ui().nameList)})
        if (view != nullptr && view->isVisible())
            views << view->objectName();
    return views.join(u' ');
}

void TestViewSwitch::eachButtonShowsItsViewOnly_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("shown");

    // With no clicks the loop in the test does not run, so this row checks the window as it opens.
    QTest::newRow("start state") << QStringList{} << "swatchView";
    QTest::newRow("текстовый shows the list") << QStringList{"listViewChoice"} << "nameList";
    QTest::newRow("палитра shows the palette") << QStringList{"paletteViewChoice"} << "paletteView";
    QTest::newRow("цветовой again shows the swatches")
        << QStringList{"listViewChoice", "paletteViewChoice", "swatchViewChoice"} << "swatchView";
    QTest::newRow("the selected button again changes nothing")
        << QStringList{"paletteViewChoice", "paletteViewChoice"} << "paletteView";
}

void TestViewSwitch::eachButtonShowsItsViewOnly() {
    QFETCH(QStringList, clicks);
    QFETCH(QString, shown);

    // The clicks are object names of the option buttons; a misspelt one finds no button.
    for (const QString& option : clicks)
        QTest::mouseClick(mainWindow().findChild<QRadioButton*>(option), Qt::LeftButton);
    QCOMPARE(visibleViews(), shown);
    const bool paletteShown = shown == QLatin1String("paletteView");
    const bool listShown = shown == QLatin1String("nameList");
    QCOMPARE(ui().paletteViewChoice->isChecked(), paletteShown);
    QCOMPARE(ui().listViewChoice->isChecked(), listShown);
    // Swatches are expected when neither other view is, so exactly one button must be checked.
    QCOMPARE(ui().swatchViewChoice->isChecked(), !paletteShown && !listShown);
}

void TestViewSwitch::arrowKeysSwitchToo() {
    ui().swatchViewChoice->setFocus();
    // The arrow keys run through swatches, list and palette in that order. Selection takes the
    // focus along, so the later keys go to the widget that has it now; two steps left lead back
    // through the list to the swatches.
    QTest::keyClick(ui().swatchViewChoice, Qt::Key_Right);
    QCOMPARE(visibleViews(), QStringLiteral("nameList"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(visibleViews(), QStringLiteral("paletteView"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QCOMPARE(visibleViews(), QStringLiteral("swatchView"));
}

void TestViewSwitch::switchingKeepsColourAndListSelection() {
    QTest::mouseClick(ui().listViewChoice, Qt::LeftButton);
    // Needs at least 101 entries, as rows count from 0.
    clickEntry(ui().nameList, 100);
    const QString picked = readouts();
    QTest::mouseClick(ui().paletteViewChoice, Qt::LeftButton);
    QCOMPARE(readouts(), picked);
    QTest::mouseClick(ui().swatchViewChoice, Qt::LeftButton);
    QCOMPARE(readouts(), picked);
    QTest::mouseClick(ui().listViewChoice, Qt::LeftButton);
    QCOMPARE(readouts(), picked);
    // The current row and the selection are separate things in a QListWidget, so both are checked.
    QCOMPARE(ui().nameList->currentRow(), 100);
    QCOMPARE(ui().nameList->selectedItems().size(), 1);
}

QTEST_MAIN(TestViewSwitch)
#include "tst_viewswitch.moc"
