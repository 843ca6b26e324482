/*
 * Checks the colour name table and the search in it, findNamedColor. A second copy of the table,
 * written as hex codes, is compared with ColorNameTable entry by entry, which fixes the order, the
 * names and the values. The other tests then search: for every entry by its own value, for chosen
 * values with known answers, and for the close neighbours of every entry. Two of these take their
 * expectations from ColorNameTable itself, so they show that the search agrees with the table,
 * while the comparison with the codes shows that the table is right.
 */
#include "color/ColorNameTable.h"

#include <QTest>

#include <set>

using namespace color;

namespace {

// Both strings are literals, which lets the whole expected table be constexpr. The name is UTF-8,
// as the joined names hold Cyrillic letters.
struct CodeAndName {
    const char* code; // "#RRGGBB", as the hex box shows it in upper case
    const char* name;
};

// The table once more, as codes rather than values, so that a mistyped value shows up.
constexpr CodeAndName kExpected[] = {
    {"#000000", "black"},
    {"#800000", "maroon"},
    {"#8B0000", "darkred"},
    {"#FF0000", "red"},
    {"#FF4500", "orangered"},
    {"#006400", "darkgreen"},
    {"#008000", "green"},
    {"#808000", "olive"},
    {"#FF8C00", "darkorange"},
    {"#FFA500", "orange"},
    {"#FFD700", "gold"},
    {"#7CFC00", "lawngreen"},
    {"#00FF00", "lime"},
    {"#7FFF00", "chartreuse"},
    {"#FFFF00", "yellow"},
    {"#B8860B", "darkgoldenrod"},
    {"#8B4513", "saddlebrown"},
    {"#D2691E", "chocolate"},
    {"#DAA520", "goldenrod"},
    {"#B22222", "firebrick"},
    {"#228B22", "forestgreen"},
    {"#688E23", "olivedrab"},
    {"#A52A2A", "brown"},
    {"#A0522D", "sienna"},
    {"#556B2F", "darkolivegreen"},
    {"#ADFF2F", "greenyellow"},
    {"#32CD32", "limegreen"},
    {"#9ACD32", "yellowgreen"},
    {"#DC143C", "crimson"},
    {"#CD853F", "peru"},
    {"#FF6347", "tomato"},
    {"#2F4F4F", "darkslategray"},
    {"#FF7F50", "coral"},
    {"#2E8B57", "seagreen"},
    {"#CD5C5C", "indianred"},
    {"#F4A460", "sandybrown"},
    {"#696969", "dimgray"},
    {"#BDB76B", "darkkhaki"},
    {"#191970", "midnightblue"},
    {"#3CB371", "mediumseagreen"},
    {"#FA8072", "salmon"},
    {"#E9967A", "darksalmon"},
    {"#FFA07A", "lightsalmon"},
    {"#00FF7F", "springgreen"},
    {"#000080", "navy"},
    {"#800080", "purple"},
    {"#008080", "teal"},
    {"#808080", "gray"},
    {"#F08080", "lightcoral"},
    {"#4B0082", "indigo"},
    {"#C71585", "mediumvioletred"},
    {"#DEB887", "burlywood"},
    {"#00008B", "darkblue"},
    {"#8B008B", "darkmagenta"},
    {"#483D8B", "darkslateblue"},
    {"#008B8B", "darkcyan"},
    {"#D2B48C", "tan"},
    {"#F0E68C", "khaki"},
    {"#BC8F8F", "rosybrown"},
    {"#8FBC8F", "darkseagreen"},
    {"#708090", "slategray"},
    {"#90EE90", "lightgreen"},
    {"#FF1493", "deeppink"},
    {"#D87093", "palevioletred"},
    {"#98FB98", "palegreen"},
    {"#778899", "lightslategray"},
    {"#00FA9A", "mediumspringgreen"},
    {"#5F9EA0", "cadetblue"},
    {"#A9A9A9", "darkgray"},
    {"#20B2AA", "lightseagreen"},
    {"#66CDAA", "mediumauqamarine"},
    {"#EEE8AA", "palegoldenrod"},
    {"#FFDEAD", "navajowhite"},
    {"#F5DEB3", "wheat"},
    {"#FF69B4", "hotpink"},
    {"#4682B4", "steelblue"},
    {"#FFE4B5", "moccasin"},
    {"#FFDAB9", "peachpuff"},
    {"#C0C0C0", "silver"},
    {"#FFB6C1", "lightpink"},
    {"#FFE4C4", "bisque"},
    {"#FFC0CB", "pink"},
    {"#9932CC", "darkorchid"},
    {"#48D1CC", "mediumturquoise"},
    {"#0000CD", "mediumblue"},
    {"#6A5ACD", "slateblue"},
    {"#FFEBCD", "blanchedalmond"},
    {"#FFFACD", "lemonchiffon"},
    {"#40E0D0", "turquoise"},
    {"#00CED1", "darkturquoise"},
    {"#FAFAD2", "lightgoldenrodyellow"},
    {"#9400D3", "darkviolet"},
    {"#BA55D3", "mediumorchid"},
    {"#D3D3D3", "lightgrey"},
    {"#7FFFD4", "aquamarine"},
    {"#FFEFD5", "papayawhip"},
    {"#DA70D6", "orchid"},
    {"#FAEBD7", "antiquewhite"},
    {"#9370D8", "mediumpurple"},
    {"#D8BFD8", "thistle"},
    {"#DCDCDC", "gainsboro"},
    {"#F5F5DC", "beige"},
    {"#FFF8DC", "cornsilk"},
    {"#DDA0DD", "plum"},
    {"#B0C4DE", "lightsteelblue"},
    {"#FFFFE0", "lightyellow"},
    {"#4169E1", "royalblue"},
    {"#FFE4E1", "mistyrose"},
    {"#8A2BE2", "blueviolet"},
    {"#ADD8E6", "lightblue"},
    {"#B0E0E6", "powderblue"},
    {"#FAF0E6", "linen"},
    {"#FDF5E6", "oldlace"},
    {"#87CEEB", "skyblue"},
    {"#6495ED", "cornflowerblue"},
    {"#7B68EE", "mediumslateblue"},
    {"#EE82EE", "violet"},
    {"#AFEEEE", "paleturquoise"},
    {"#FFF5EE", "seashell"},
    {"#FFFAF0", "floralwhite"},
    {"#F0FFF0", "honeydew"},
    {"#FFFFF0", "ivory"},
    {"#FFF0F5", "lavenderblush"},
    {"#F5F5F5", "whitesmoke"},
    {"#87CEFA", "lightskyblue"},
    {"#E6E6FA", "lavendar"},
    {"#FFFAFA", "snow"},
    {"#F5FFFA", "mintcream"},
    {"#0000FF", "blue"},
    {"#FF00FF", "magenta или fuchsia"},
    {"#1E90FF", "dodgerblue"},
    {"#00BFFF", "deepskyblue"},
    {"#F0F8FF", "aliceblue"},
    {"#F8F8FF", "ghostwhite"},
    {"#00FFFF", "cyan или aqua"},
    {"#E0FFFF", "lightcyan"},
    {"#F0FFFF", "azure"},
    {"#FFFFFF", "white"},
};

// Turns "#RRGGBB" into a value with red as the lowest byte. The arithmetic is written out here and
// does not go through the library's own compose. "#688E23" gives 104 + 256 * 142 + 65536 * 35 =
// 2330216, the value that the lookup rows expect for olivedrab. The code must be a "#" followed by
// six hex digits, since the pairs are cut at fixed positions 1, 3 and 5.
ColorValue valueOfCode(const char* code) {
    const QString text = QString::fromLatin1(code);
    bool ok = false;
    const int red = text.mid(1, 2).toInt(&ok, 16);
    const int green = text.mid(3, 2).toInt(&ok, 16);
    const int blue = text.mid(5, 2).toInt(&ok, 16);
    return red + 256 * green + 65536 * blue;
}

// Passes the length explicitly, so the name need not end in a null character, and decodes it as
// UTF-8 for the sake of the joined names.
QString nameOf(const NamedColor& entry) {
    return QString::fromUtf8(entry.name.data(), static_cast<qsizetype>(entry.name.size()));
}

} // namespace

// The tests keep no state in the class, so each can be run alone and in any order.
class TestColorNameTable : public QObject {
    Q_OBJECT

private slots:
    void entriesMatchTheirCodes();
    void everyEntryIsFoundByItsValue();
    void lookup_data();
    void lookup();
    void onlyTableValuesHaveNames();
};

// Compares by index, so an entry added to or moved in ColorNameTable needs the same change at the
// same place in kExpected.
void TestColorNameTable::entriesMatchTheirCodes() {
    // The sizes come first: a mismatch returns here, before the loop can index kExpected with the
    // length of a longer table.
    QCOMPARE(std::size(kExpected), ColorNameTable.size());
    for (std::size_t i = 0; i < ColorNameTable.size(); ++i) {
        // Index and expected name, such as "0 black", to show which entry failed. It is a named
        // variable so that its characters outlive both checks that use it.
        const QByteArray where = QByteArray::number(qulonglong(i)) + ' ' + kExpected[i].name;
        QVERIFY2(nameOf(ColorNameTable[i]) == QString::fromUtf8(kExpected[i].name), where);
        QVERIFY2(ColorNameTable[i].value == valueOfCode(kExpected[i].code), where);
    }
}

// Searches for each entry's value and expects that same entry back. Two entries with one value
// would fail here, as a search can return only one of them, so colours with two names need one
// joined entry.
void TestColorNameTable::everyEntryIsFoundByItsValue() {
    for (const NamedColor& entry : ColorNameTable) {
        const NamedColor* found = findNamedColor(entry.value);
        QVERIFY(found != nullptr);
        // Compares addresses, not contents: the search has to return a pointer into
        // ColorNameTable, not to a copy.
        QCOMPARE(found, &entry);
    }
}

void TestColorNameTable::lookup_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("name");

    QTest::newRow("black, the first entry") << 0 << "black";
    QTest::newRow("white, the last entry") << 16777215 << "white";
    QTest::newRow("joined name with cyan") << 16776960 << "cyan или aqua";
    QTest::newRow("joined name with magenta") << 16711935 << "magenta или fuchsia";
    QTest::newRow("mediumpurple is 147 112 216") << 14184595 << "mediumpurple";
    QTest::newRow("usual web mediumpurple has no name") << 14380179 << "";
    // 9662683 is 219, 112, 147: red is 3 above the table's palevioletred, 9662680, so a near miss
    // must not be taken for a match.
    QTest::newRow("reversed levels have no name") << 9662683 << "";
    // Again 3 steps of red away: 107, 142, 35 against 104, 142, 35 in the table.
    QTest::newRow("usual web olivedrab has no name") << 2330219 << "";
    QTest::newRow("palevioletred is D87093") << 9662680 << "palevioletred";
    QTest::newRow("olivedrab is 688E23") << 2330216 << "olivedrab";
    QTest::newRow("yellow") << 65535 << "yellow";
    QTest::newRow("yellowgreen") << 3329434 << "yellowgreen";
    // This row and the next hold the spelling of the table. A change to it has to be made in the
    // table, in kExpected and here together.
    QTest::newRow("misspelt lavendar") << 16443110 << "lavendar";
    QTest::newRow("misspelt mediumauqamarine") << 11193702 << "mediumauqamarine";
    QTest::newRow("one step from black") << 1 << "";
    // For this row and the next two the low three bytes alone would spell black, white and white.
    // The search must therefore compare the whole value and not cut it to the range of colours.
    QTest::newRow("one past white") << 16777216 << "";
    QTest::newRow("negative") << -1 << "";
    QTest::newRow("white with a top byte") << 0x01FFFFFF << "";
}

void TestColorNameTable::lookup() {
    QFETCH(int, value);
    QFETCH(QString, name);

    const NamedColor* found = findNamedColor(value);
    // A null result is turned into a default QString before nameOf could dereference it.
    QCOMPARE(found ? nameOf(*found) : QString(), name);
}

// Looks for false matches next to the true ones. The set says which values are named, so an entry
// lying within two steps of another would still be judged correctly.
void TestColorNameTable::onlyTableValuesHaveNames() {
    std::set<ColorValue> named;
    for (const NamedColor& entry : ColorNameTable)
        named.insert(entry.value);
    // Every neighbour of every entry, and the entry itself: found exactly when it is a value.
    for (const NamedColor& entry : ColorNameTable) {
        // Around black this starts at -2 and around white it ends two past the range, so values
        // that are no colours are searched for too.
        for (ColorValue value = entry.value - 2; value <= entry.value + 2; ++value)
            QCOMPARE(findNamedColor(value) != nullptr, named.count(value) == 1);
    }
}

QTEST_APPLESS_MAIN(TestColorNameTable)
#include "tst_colornametable.moc"
