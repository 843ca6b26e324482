/*
 * Checks a list of named colours against a table of the texts and codes a user should see, then
 * drives it by clicks, keys and focus changes. The table is the single source of expected values:
 * row numbers, colours and texts are all looked up in it, so its order must match the list's. Each
 * test starts from a freshly built window, and a spy gathers the list's picks. Tests that provoke
 * a pick empty the spy before they count again, because a leftover pick would upset the next
 * count.
 */
#include "pickers/NamedColorList.h"
#include "support/WidgetDriving.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>

#include <memory>

using namespace driving;

namespace {

// The text identifies an entry, the code does not: Aqua and Cyan both have #00FFFF, and Fuchsia
// and Magenta both have #FF00FF.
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

// Compares whole texts with their case, so "deeppink" is found and "Deeppink" is not. The index
// found serves both as list row and as table index: "Aqua" gives 2, "Cyan" gives 20. Callers index
// with the result at once, so they must pass a text from the table.
int rowOf(const char* text) {
    for (std::size_t row = 0; row < std::size(kEntries); ++row)
        if (qstrcmp(kEntries[row].text, text) == 0)
            return int(row);
    return -1;
}

// Turns the table's written code into the integer form that the list's entryColor and its signal
// are compared in.
int valueOf(const Entry& entry) {
    return valueOfCode(QString::fromLatin1(entry.code));
}

} // namespace

// The list view on its own, used with the mouse and the keyboard, after a button that holds the
// keyboard focus first.
class TestNamedColorList : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around every test function, and around every data row of
    // mousePick, so no selection or pick carries over.
    void init();
    void cleanup();

    void entriesAndTheirColours();
    void mousePick_data();
    void mousePick();
    void keyboardPicks();
    void takingTheFocusPicksNothing();
    void showingAgainPicksNothing();

private:
    // The last pick is of the entry given, and it is the only one since the last call.
    void comparePick(const Entry& entry);

    // Owns the button and the list as their Qt parent; the two raw pointers below are valid only
    // from init to cleanup.
    std::unique_ptr<QWidget> m_window;
    QPushButton* m_before = nullptr;
    pickers::NamedColorList* m_list = nullptr;
    std::unique_ptr<QSignalSpy> m_picks;
};

void TestNamedColorList::init() {
    m_window = std::make_unique<QWidget>();
    m_before = new QPushButton(QStringLiteral("before"), m_window.get());
    // The button is created before the list because Qt's default tab order follows creation, and
    // the focus test relies on Tab leading from one to the other.
    m_before->setGeometry(0, 0, 240, 20);
    m_list = new pickers::NamedColorList(m_window.get());
    // Far too low for all the entries at once, so End and PageDown have somewhere to scroll.
    m_list->setGeometry(0, 30, 240, 120);
    m_window->resize(240, 150);
    // Listens before the window is shown, so a pick made merely by showing the list would also be
    // counted and fail the tests that expect one pick or none.
    m_picks = std::make_unique<QSignalSpy>(m_list, &pickers::NamedColorList::entryPicked);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestNamedColorList::cleanup() {
    // The spy goes first, while the list it listens to still exists; deleting the window then
    // deletes the list and the button.
    m_picks.reset();
    m_window.reset();
}

void TestNamedColorList::comparePick(const Entry& entry) {
    // Also guards takeFirst, which needs a non-empty list.
    QCOMPARE(m_picks->count(), 1);
    // Taking the pick out brings the count back to 0, so calls can follow one another without
    // clearing.
    const QList<QVariant> pick = m_picks->takeFirst();
    QCOMPARE(pick.at(0).toInt(), valueOf(entry));
    // The colour alone could not tell Aqua from Cyan, so the text is compared too.
    QCOMPARE(pick.at(1).toString(), QString::fromLatin1(entry.text));
}

void TestNamedColorList::entriesAndTheirColours() {
    // Equal counts keep the loop's index inside the table.
    QCOMPARE(m_list->count(), int(std::size(kEntries)));
    for (int row = 0; row < m_list->count(); ++row) {
        QCOMPARE(m_list->item(row)->text(), QString::fromLatin1(kEntries[row].text));
        QCOMPARE(m_list->entryColor(row), valueOf(kEntries[row]));
    }
    QVERIFY(m_list->toolTip().isEmpty());
    QVERIFY(m_list->selectedItems().isEmpty());
}

void TestNamedColorList::mousePick_data() {
    QTest::addColumn<QString>("text");

    QTest::newRow("Aqua picks the joined cyan entry") << "Aqua";
    QTest::newRow("Cyan picks the same colour") << "Cyan";
    QTest::newRow("Fuchsia picks the joined magenta entry") << "Fuchsia";
    QTest::newRow("Magenta picks the same colour") << "Magenta";
    QTest::newRow("deeppink keeps its lower case") << "deeppink";
    QTest::newRow("Lavendar as spelt") << "Lavendar";
    QTest::newRow("Mediumauqamarine as spelt") << "Mediumauqamarine";
    QTest::newRow("Mediumpurple shows its own text") << "Mediumpurple";
    // An entry whose colour value is 0 must still be reported as a pick.
    QTest::newRow("Black, the levels all 0") << "Black";
    QTest::newRow("Whitesmoke, the last entry") << "Whitesmoke";
}

void TestNamedColorList::mousePick() {
    QFETCH(QString, text);

    const int row = rowOf(qPrintable(text));
    clickEntry(m_list, row);
    comparePick(kEntries[row]);
}

void TestNamedColorList::keyboardPicks() {
    m_list->setFocus();
    QTest::keyClicks(m_list, QStringLiteral("lav"));
    // Typing picks each entry it comes to on the way.
    QVERIFY(!m_picks->isEmpty());
    // How many picks the three letters cause is left open; only the last counts. The search
    // ignores case, and Lavendar comes before Lavenderblush, which also starts with "lav".
    QCOMPARE(m_picks->takeLast().at(1).toString(), QStringLiteral("Lavendar"));
    // Drops the picks made while typing, so that comparePick finds just the one from the Down key.
    m_picks->clear();
    QTest::keyClick(m_list, Qt::Key_Down);
    comparePick(kEntries[rowOf("Lavenderblush")]);
    QTest::keyClick(m_list, Qt::Key_End);
    comparePick(kEntries[rowOf("Whitesmoke")]);
    QTest::keyClick(m_list, Qt::Key_Home);
    comparePick(kEntries[rowOf("Aliceblue")]);
    QTest::keyClick(m_list, Qt::Key_PageDown);
    // How far a page reaches depends on the row height, so the test asks only that the current row
    // has left the top and that the pick matches it.
    QVERIFY(m_list->currentRow() > 0);
    comparePick(kEntries[m_list->currentRow()]);
}

void TestNamedColorList::takingTheFocusPicksNothing() {
    // A widget becomes the application's focus widget only in an active window, so activation is
    // awaited before the Tab key is sent.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_before->setFocus();
    QTest::keyClick(m_before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m_list);
    QCOMPARE(m_picks->count(), 0);
    QVERIFY(m_list->selectedItems().isEmpty());
}

void TestNamedColorList::showingAgainPicksNothing() {
    clickEntry(m_list, rowOf("Tomato"));
    // Forgets the click's own pick, so the count below covers hiding and showing alone; the
    // selection itself has to survive both.
    m_picks->clear();
    m_list->hide();
    m_list->show();
    QCOMPARE(m_picks->count(), 0);
    QCOMPARE(m_list->selectedItems().size(), 1);
    QCOMPARE(m_list->selectedItems().first()->text(), QStringLiteral("Tomato"));
}

QTEST_MAIN(TestNamedColorList)
#include "tst_namedcolorlist.moc"
