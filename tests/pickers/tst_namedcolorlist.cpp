#include "pickers/NamedColorList.h"
#include "platform/TextBox.h"
#include "support/MainWindowFixture.h"
#include "support/WindowDriving.h"

#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

using namespace driving;

namespace {

struct Entry {
    const char* text;
    const char* code; // the colour the entry picks
};

// The list as the user sees it, in order, with the colour each entry picks.
constexpr Entry kEntries[] = {
    {"Aliceblue", "#F0F8FF"},
    {"Antiquewhite", "#FAEBD7"},
    {"Aqua", "#00FFFF"},
    {"Aquamarine", "#7FFFD4"},
    {"Azure", "#F0FFFF"},
    {"Beige", "#F5F5DC"},
    {"Bisque", "#FFE4C4"},
    {"Black", "#000000"},
    {"Blanchedalmond", "#FFEBCD"},
    {"Blue", "#0000FF"},
    {"Blueviolet", "#8A2BE2"},
    {"Brown", "#A52A2A"},
    {"Burlywood", "#DEB887"},
    {"Cadetblue", "#5F9EA0"},
    {"Chartreuse", "#7FFF00"},
    {"Chocolate", "#D2691E"},
    {"Coral", "#FF7F50"},
    {"Cornflowerblue", "#6495ED"},
    {"Cornsilk", "#FFF8DC"},
    {"Crimson", "#DC143C"},
    {"Cyan", "#00FFFF"},
    {"Darkblue", "#00008B"},
    {"Darkcyan", "#008B8B"},
    {"Darkgoldenrod", "#B8860B"},
    {"Darkgray", "#A9A9A9"},
    {"Darkgreen", "#006400"},
    {"Darkkhaki", "#BDB76B"},
    {"Darkmagenta", "#8B008B"},
    {"Darkolivegreen", "#556B2F"},
    {"Darkorange", "#FF8C00"},
    {"Darkorchid", "#9932CC"},
    {"Darkred", "#8B0000"},
    {"Darksalmon", "#E9967A"},
    {"Darkseagreen", "#8FBC8F"},
    {"Darkslateblue", "#483D8B"},
    {"Darkslategray", "#2F4F4F"},
    {"Darkturquoise", "#00CED1"},
    {"Darkviolet", "#9400D3"},
    {"deeppink", "#FF1493"},
    {"Deepskyblue", "#00BFFF"},
    {"Dimgray", "#696969"},
    {"Dodgerblue", "#1E90FF"},
    {"Firebrick", "#B22222"},
    {"Floralwhite", "#FFFAF0"},
    {"Forestgreen", "#228B22"},
    {"Fuchsia", "#FF00FF"},
    {"Gainsboro", "#DCDCDC"},
    {"Ghostwhite", "#F8F8FF"},
    {"Gold", "#FFD700"},
    {"Goldenrod", "#DAA520"},
    {"Gray", "#808080"},
    {"Green", "#008000"},
    {"Greenyellow", "#ADFF2F"},
    {"Honeydew", "#F0FFF0"},
    {"Hotpink", "#FF69B4"},
    {"Indianred", "#CD5C5C"},
    {"Indigo", "#4B0082"},
    {"Ivory", "#FFFFF0"},
    {"Khaki", "#F0E68C"},
    {"Lavendar", "#E6E6FA"},
    {"Lavenderblush", "#FFF0F5"},
    {"Lawngreen", "#7CFC00"},
    {"Lemonchiffon", "#FFFACD"},
    {"Lightblue", "#ADD8E6"},
    {"Lightcoral", "#F08080"},
    {"Lightcyan", "#E0FFFF"},
    {"Lightgoldenrodyellow", "#FAFAD2"},
    {"Lightgreen", "#90EE90"},
    {"Lightgrey", "#D3D3D3"},
    {"Lightpink", "#FFB6C1"},
    {"Lightsalmon", "#FFA07A"},
    {"Lightseagreen", "#20B2AA"},
    {"Lightskyblue", "#87CEFA"},
    {"Lightslategray", "#778899"},
    {"Lightsteelblue", "#B0C4DE"},
    {"Lightyellow", "#FFFFE0"},
    {"Lime", "#00FF00"},
    {"Limegreen", "#32CD32"},
    {"Linen", "#FAF0E6"},
    {"Magenta", "#FF00FF"},
    {"Maroon", "#800000"},
    {"Mediumauqamarine", "#66CDAA"},
    {"Mediumblue", "#0000CD"},
    {"Mediumorchid", "#BA55D3"},
    {"Mediumpurple", "#9370D8"},
    {"Mediumseagreen", "#3CB371"},
    {"Mediumslateblue", "#7B68EE"},
    {"Mediumspringgreen", "#00FA9A"},
    {"Mediumturquoise", "#48D1CC"},
    {"Mediumvioletred", "#C71585"},
    {"Midnightblue", "#191970"},
    {"Mintcream", "#F5FFFA"},
    {"Mistyrose", "#FFE4E1"},
    {"Moccasin", "#FFE4B5"},
    {"Navajowhite", "#FFDEAD"},
    {"Navy", "#000080"},
    {"Oldlace", "#FDF5E6"},
    {"Olive", "#808000"},
    {"Olivedrab", "#688E23"},
    {"Orange", "#FFA500"},
    {"Orangered", "#FF4500"},
    {"Orchid", "#DA70D6"},
    {"Palegoldenrod", "#EEE8AA"},
    {"Palegreen", "#98FB98"},
    {"Paleturquoise", "#AFEEEE"},
    {"Palevioletred", "#D87093"},
    {"Papayawhip", "#FFEFD5"},
    {"Peachpuff", "#FFDAB9"},
    {"Peru", "#CD853F"},
    {"Pink", "#FFC0CB"},
    {"Plum", "#DDA0DD"},
    {"Powderblue", "#B0E0E6"},
    {"Purple", "#800080"},
    {"Red", "#FF0000"},
    {"Rosybrown", "#BC8F8F"},
    {"Royalblue", "#4169E1"},
    {"Saddlebrown", "#8B4513"},
    {"Salmon", "#FA8072"},
    {"Sandybrown", "#F4A460"},
    {"Seagreen", "#2E8B57"},
    {"Seashell", "#FFF5EE"},
    {"Sienna", "#A0522D"},
    {"Silver", "#C0C0C0"},
    {"Skyblue", "#87CEEB"},
    {"Slateblue", "#6A5ACD"},
    {"Slategray", "#708090"},
    {"Snow", "#FFFAFA"},
    {"Springgreen", "#00FF7F"},
    {"Steelblue", "#4682B4"},
    {"Tan", "#D2B48C"},
    {"Teal", "#008080"},
    {"Thistle", "#D8BFD8"},
    {"Tomato", "#FF6347"},
    {"Turquoise", "#40E0D0"},
    {"Violet", "#EE82EE"},
    {"Wheat", "#F5DEB3"},
    {"White", "#FFFFFF"},
    {"Whitesmoke", "#F5F5F5"},
};

int rowOf(const char* text) {
    for (std::size_t row = 0; row < std::size(kEntries); ++row)
        if (qstrcmp(kEntries[row].text, text) == 0)
            return int(row);
    return -1;
}

} // namespace

// The list view, used with the mouse and the keyboard.
class TestNamedColorList : public MainWindowFixture {
    Q_OBJECT

private slots:
    void entriesAndTheirColours();
    void mousePick_data();
    void mousePick();
    void keyboardPicks();
    void listTextGivesWayToTheTableNameOnTheSameSwatch();
    void listTextGoesWithTheNextColourChange();
    void picksElsewhereLeaveTheSelection();
    void showingOrFocusingTheListPicksNothing();
    void lowerCaseHoldsForListPicks();

private:
    void showList();
    void compareReadouts(int value, const QString& name);
};

void TestNamedColorList::showList() {
    QTest::mouseClick(ui().listViewChoice, Qt::LeftButton);
    QVERIFY(ui().nameList->isVisible());
}

void TestNamedColorList::compareReadouts(int value, const QString& name) {
    compareShownColor(value);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(ui().nameBox->text(), name);
}

void TestNamedColorList::entriesAndTheirColours() {
    // The list is made when it is first shown.
    QCOMPARE(ui().nameList, nullptr);
    showList();
    QCOMPARE(ui().nameList->count(), int(std::size(kEntries)));
    for (int row = 0; row < ui().nameList->count(); ++row) {
        const QListWidgetItem* item = ui().nameList->item(row);
        QCOMPARE(item->text(), QString::fromLatin1(kEntries[row].text));
        QCOMPARE(ui().nameList->entryColor(row),
                 valueOfCode(QString::fromLatin1(kEntries[row].code)));
    }
    QVERIFY(ui().nameList->toolTip().isEmpty());
    QVERIFY(ui().nameList->selectedItems().isEmpty());
}

void TestNamedColorList::mousePick_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");

    QTest::newRow("Aqua picks the joined cyan entry") << "Aqua" << 16776960;
    QTest::newRow("Cyan picks the same colour") << "Cyan" << 16776960;
    QTest::newRow("Fuchsia picks the joined magenta entry") << "Fuchsia" << 16711935;
    QTest::newRow("Magenta picks the same colour") << "Magenta" << 16711935;
    QTest::newRow("deeppink keeps its lower case") << "deeppink" << 9639167;
    QTest::newRow("Lavendar as spelt") << "Lavendar" << 16443110;
    QTest::newRow("Mediumauqamarine as spelt") << "Mediumauqamarine" << 11193702;
    QTest::newRow("Mediumpurple shows its own text") << "Mediumpurple" << 14184595;
    QTest::newRow("Black, the levels all 0") << "Black" << 0;
    QTest::newRow("Whitesmoke, the last entry") << "Whitesmoke" << 16119285;
}

void TestNamedColorList::mousePick() {
    QFETCH(QString, text);
    QFETCH(int, value);

    showList();
    QSignalSpy scrolls(ui().greenTrackBar, &platform::TrackBar::scrolled);
    clickEntry(ui().nameList, rowOf(qPrintable(text)));
    compareReadouts(value, text);
    QCOMPARE(scrolls.count(), 0);
}

void TestNamedColorList::keyboardPicks() {
    showList();
    ui().nameList->setFocus();
    QTest::keyClicks(ui().nameList, QStringLiteral("lav"));
    compareReadouts(16443110, QStringLiteral("Lavendar"));
    QTest::keyClick(ui().nameList, Qt::Key_Down);
    compareReadouts(16118015, QStringLiteral("Lavenderblush"));
    QTest::keyClick(ui().nameList, Qt::Key_End);
    compareReadouts(16119285, QStringLiteral("Whitesmoke"));
    QTest::keyClick(ui().nameList, Qt::Key_Home);
    compareReadouts(16775408, QStringLiteral("Aliceblue"));
    QTest::keyClick(ui().nameList, Qt::Key_PageDown);
    QVERIFY(ui().nameList->currentRow() > 0);
    compareReadouts(valueOfCode(QString::fromLatin1(kEntries[ui().nameList->currentRow()].code)),
                    QString::fromLatin1(kEntries[ui().nameList->currentRow()].text));
}

void TestNamedColorList::listTextGivesWayToTheTableNameOnTheSameSwatch() {
    showList();
    clickEntry(ui().nameList, rowOf("Aqua"));
    QCOMPARE(ui().nameBox->text(), QStringLiteral("Aqua"));
    QTest::mouseClick(ui().swatchViewChoice, Qt::LeftButton);
    clickSwatch(ui().swatchView, 135);
    QCOMPARE(ui().nameBox->text(), QStringLiteral("cyan или aqua"));
}

void TestNamedColorList::listTextGoesWithTheNextColourChange() {
    showList();
    clickEntry(ui().nameList, rowOf("Aqua"));
    QTest::keyClick(ui().redTrackBar, Qt::Key_Right);
    QCOMPARE(ui().nameBox->text(), QString());
    QTest::keyClick(ui().redTrackBar, Qt::Key_Left);
    QCOMPARE(ui().nameBox->text(), QStringLiteral("cyan или aqua"));
}

void TestNamedColorList::picksElsewhereLeaveTheSelection() {
    showList();
    clickEntry(ui().nameList, rowOf("Tomato"));
    QTest::keyClick(ui().blueTrackBar, Qt::Key_End);
    QTest::mouseClick(ui().swatchViewChoice, Qt::LeftButton);
    clickSwatch(ui().swatchView, 3);
    QTest::mouseClick(ui().listViewChoice, Qt::LeftButton);
    QCOMPARE(ui().nameList->selectedItems().size(), 1);
    QCOMPARE(ui().nameList->selectedItems().first()->text(), QStringLiteral("Tomato"));
    // Showing the list again picks nothing: the swatch's colour stays.
    QCOMPARE(ui().nameBox->text(), QStringLiteral("darkred"));
}

void TestNamedColorList::showingOrFocusingTheListPicksNothing() {
    showList();
    mainWindow().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&mainWindow()));
    // Once round the whole tab order at most.
    const int controls = int(mainWindow().findChildren<QWidget*>().size());
    for (int presses = 0; presses < controls && QApplication::focusWidget() != ui().nameList;
         ++presses)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ui().nameList);
    QCOMPARE(mainWindow().shownColor().value, 14184595);
    QCOMPARE(ui().nameBox->text(), QStringLiteral("mediumpurple"));
    QVERIFY(ui().nameList->selectedItems().isEmpty());
}

void TestNamedColorList::lowerCaseHoldsForListPicks() {
    QTest::mouseClick(ui().lowerCaseButton, Qt::LeftButton);
    showList();
    clickEntry(ui().nameList, rowOf("Aliceblue"));
    QCOMPARE(ui().hexBox->text(), QStringLiteral("#f0f8ff"));
    QCOMPARE(ui().nameBox->text(), QStringLiteral("Aliceblue"));
}

QTEST_MAIN(TestNamedColorList)
#include "tst_namedcolorlist.moc"
