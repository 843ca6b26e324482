/*
 * Drives CopyAsMenu through real mouse and key events on a shown window and checks the result from
 * two sides: what the entries say through the accessibility interface, and what the signals
 * textChosen and colorChosen carry. init() builds the window with a button and a box that open the
 * menu and a second box that does not. The menu itself exists only after a first opening, so tests
 * call openByMouse() or send a key before they read or click entries. Rows are counted from the
 * contrast line, with separators included.
 */
#include "color/ColorForms.h"
#include "output/CopyAsMenu.h"
#include "output/OutputTexts.h"
#include "output/ReadoutBox.h"
#include "support/MediumPurpleForms.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <memory>

// The "copy as" menu on a button and a readout box of its own: what its entries say for a
// colour, what each copies, and the gestures that open it on each of the two.
class TestCopyAsMenu : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void entriesSayAndCopyTheColour_data();
    void entriesSayAndCopyTheColour();
    void opensOnItsWidgetsByMouseAndKey_data();
    void opensOnItsWidgetsByMouseAndKey();
    void otherKeysOpenNothing_data();
    void otherKeysOpenNothing();
    void madeAtTheFirstOpeningOnly();
    void eachOpeningShowsTheColourThen();
    void firstLineGivesTheContrast_data();
    void firstLineGivesTheContrast();
    void recentColoursSayTheirContrast_data();
    void recentColoursSayTheirContrast();
    void choosingARecentColourTellsIt_data();
    void choosingARecentColourTellsIt();

private:
    QWidget* widget(const QString& name) const;
    // Opens the menu with a right-click on the middle of the widget, through the window as the
    // pointer clicks.
    QMenu* openByMouse(QWidget* on);
    // What each entry says, as a screen reader says it and the menu draws it; separators say "-".
    QStringList entriesSaid() const;
    // Clicks the entry at the row (separators counted), as the pointer clicks.
    void clickEntry(int row);
    // The entries after the section of recent colours.
    QList<QAction*> recentEntries() const;

    std::unique_ptr<QWidget> m_window;
    QPushButton* m_button = nullptr;
    output::ReadoutBox* m_box = nullptr;
    output::ReadoutBox* m_otherBox = nullptr;
    output::CopyAsMenu* m_copyAs = nullptr;
    // Records textChosen from init() on. Tests take each signal out after checking it, so a count
    // of 1 means one signal since the last check.
    std::unique_ptr<QSignalSpy> m_chosen;
};

namespace {

QString labelOf(color::ColorForm form) {
    return output::texts::formLabel(form);
}

// The menu's first line, the contrast of the colour on show, and the separator under it.
constexpr qsizetype kContrastLines = 2;

} // namespace

void TestCopyAsMenu::init() {
    m_window = std::make_unique<QWidget>();
    m_window->resize(300, 120);
    m_button = new QPushButton(QStringLiteral("Копировать"), m_window.get());
    m_button->setObjectName(QStringLiteral("button"));
    m_button->setGeometry(10, 10, 120, 24);
    m_box = new output::ReadoutBox(m_window.get());
    m_box->setObjectName(QStringLiteral("box"));
    m_box->setGeometry(10, 50, 120, 24);
    m_box->showText(QStringLiteral("#9370D8"));
    m_otherBox = new output::ReadoutBox(m_window.get());
    m_otherBox->setObjectName(QStringLiteral("other box"));
    m_otherBox->setGeometry(150, 50, 120, 24);
    m_otherBox->showText(QStringLiteral("14184595"));

    m_copyAs = new output::CopyAsMenu(m_window.get());
    // The value holds red in its lowest byte: 147 + 256 * 112 + 65536 * 216 = 14184595, which is
    // #9370D8.
    m_copyAs->setColor({14184595, color::LetterCase::Upper, QStringLiteral("mediumpurple")});
    // Only the button and the first box are given to the menu; the other box is left out on
    // purpose, for the row of otherKeysOpenNothing() that expects no menu there.
    m_copyAs->openOn(m_button);
    m_copyAs->openOn(m_box);
    m_chosen = std::make_unique<QSignalSpy>(m_copyAs, &output::CopyAsMenu::textChosen);

    m_window->show();
    m_window->activateWindow();
    // Key events and setFocus() work as for a user only in an active window, so being exposed is
    // not enough here.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestCopyAsMenu::cleanup() {
    // The spy goes first, while the object it listens to still exists; then the window takes its
    // child widgets with it.
    m_chosen.reset();
    m_window.reset();
}

// Finds a widget by the object name set in init(), so that data rows can name their target as
// plain text. An unknown name gives null.
QWidget* TestCopyAsMenu::widget(const QString& name) const {
    return m_window->findChild<QWidget*>(name);
}

QMenu* TestCopyAsMenu::openByMouse(QWidget* on) {
    // The click is sent to the native window, not to the widget, so Qt finds the widget under the
    // point itself; hence the centre is mapped to window coordinates. Null comes back if no menu
    // was made or it did not appear in time, and callers must check for it.
    QTest::mouseClick(m_window->windowHandle(), Qt::RightButton, {},
                      on->mapTo(m_window.get(), on->rect().center()));
    QMenu* menu = m_copyAs->menu();
    if (menu == nullptr || !QTest::qWaitForWindowExposed(menu))
        return nullptr;
    return menu;
}

QStringList TestCopyAsMenu::entriesSaid() const {
    // Needs a menu that has been opened once, since it is read without a null check.
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(m_copyAs->menu());
    QStringList said;
    for (int row = 0; row < menu->childCount(); ++row) {
        QAccessibleInterface* entry = menu->child(row);
        said << (entry->role() == QAccessible::Separator ? QStringLiteral("-")
                                                         : entry->text(QAccessible::Name));
    }
    return said;
}

void TestCopyAsMenu::clickEntry(int row) {
    QMenu* menu = m_copyAs->menu();
    // actionGeometry() is in the menu's own coordinates, which are also those of its window, as
    // the menu is a top-level popup. The menu must be on show, and the row must exist in
    // actions().
    QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {},
                      menu->actionGeometry(menu->actions().at(row)).center());
}

QList<QAction*> TestCopyAsMenu::recentEntries() const {
    const QList<QAction*> entries = m_copyAs->menu()->actions();
    // The section's heading is a separator that carries a text, which tells it from the plain
    // separators. Everything below the heading counts as a recent colour, so the section has to be
    // the last one. Without a heading the list is empty.
    for (qsizetype row = 0; row < entries.size(); ++row)
        if (entries[row]->isSeparator() &&
            entries[row]->text() == output::texts::translated(output::texts::kRecentColors))
            return entries.mid(row + 1);
    return {};
}

void TestCopyAsMenu::entriesSayAndCopyTheColour_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("lowerCase");
    QTest::addColumn<QString>("shownName");
    QTest::addColumn<QString>("nearest");   // the first entry, where the colour has no name
    QTest::addColumn<QStringList>("forms"); // in the order of the colour core's list

    QTest::newRow("a named colour, hex digits in upper case") << 14184595 << false << "mediumpurple"
                                                              << "" << kMediumPurpleForms;
    // Lower case touches the hex digits alone: the "H" of "&H00d87093&" and the capitals of "RGB("
    // stay as they are.
    QTest::newRow("hex digits in lower case, the Windows forms too")
        << 14184595 << true << "mediumpurple"
        << ""
        << QStringList{"14184595",
                       "#9370d8",
                       "9370d8",
                       "rgb(147, 112, 216)",
                       "hsl(260, 57%, 64%)",
                       "oklch(62.52% 0.15415 297.27)",
                       "&H00d87093&",
                       "$00d87093",
                       "0x00d87093",
                       "RGB(147, 112, 216)",
                       "0.576, 0.439, 0.847",
                       "vec3(0.576, 0.439, 0.847)",
                       "mediumpurple"};
    // The last form repeats the shown name letter for letter, capital included, instead of the
    // lower-case CSS spelling.
    QTest::newRow("the name as the box shows it after a list pick")
        << 16775408 << false << "Aliceblue"
        << ""
        << QStringList{"16775408",
                       "#F0F8FF",
                       "F0F8FF",
                       "rgb(240, 248, 255)",
                       "hsl(208, 100%, 97%)",
                       "oklch(97.51% 0.01266 244.25)",
                       "&H00FFF8F0&",
                       "$00FFF8F0",
                       "0x00FFF8F0",
                       "RGB(240, 248, 255)",
                       "0.941, 0.973, 1.000",
                       "vec3(0.941, 0.973, 1.000)",
                       "Aliceblue"};
    // The nearest names and their differences are those the colour core's tests work out.
    QTest::newRow("no name: the nearest first, and no name entry")
        << 14381203 << false << ""
        << "Ближайший цвет: mediumpurple (ΔE 0.5)"
        << QStringList{"14381203",
                       "#9370DB",
                       "9370DB",
                       "rgb(147, 112, 219)",
                       "hsl(260, 60%, 65%)",
                       "oklch(62.69% 0.15803 296.67)",
                       "&H00DB7093&",
                       "$00DB7093",
                       "0x00DB7093",
                       "RGB(147, 112, 219)",
                       "0.576, 0.439, 0.859",
                       "vec3(0.576, 0.439, 0.859)"};
    // The value is 0xFFFE00, so red is 0, green 254 and blue 255: one step of green away from
    // #00FFFF. The nearest entry must offer both names of that colour, and copy both.
    QTest::newRow("a joined name nearest, given whole")
        << 16776704 << false << ""
        << "Ближайший цвет: cyan или aqua (ΔE 0.4)"
        << QStringList{"16776704",
                       "#00FEFF",
                       "00FEFF",
                       "rgb(0, 254, 255)",
                       "hsl(180, 100%, 50%)",
                       "oklch(90.30% 0.15403 195.28)",
                       "&H00FFFE00&",
                       "$00FFFE00",
                       "0x00FFFE00",
                       "RGB(0, 254, 255)",
                       "0.000, 0.996, 1.000",
                       "vec3(0.000, 0.996, 1.000)"};
    QTest::newRow("a whole difference keeps its decimal")
        << 16734810 << false << ""
        << "Ближайший цвет: mediumslateblue (ΔE 6.0)"
        << QStringList{"16734810",
                       "#5A5AFF",
                       "5A5AFF",
                       "rgb(90, 90, 255)",
                       "hsl(240, 100%, 68%)",
                       "oklch(57.09% 0.23761 275.81)",
                       "&H00FF5A5A&",
                       "$00FF5A5A",
                       "0x00FF5A5A",
                       "RGB(90, 90, 255)",
                       "0.353, 0.353, 1.000",
                       "vec3(0.353, 0.353, 1.000)"};
}

void TestCopyAsMenu::entriesSayAndCopyTheColour() {
    QFETCH(int, value);
    QFETCH(bool, lowerCase);
    QFETCH(QString, shownName);
    QFETCH(QString, nearest);
    QFETCH(QStringList, forms);

    m_copyAs->setColor(
        {value, lowerCase ? color::LetterCase::Lower : color::LetterCase::Upper, shownName});
    // Each entry: what it says, and what choosing it copies.
    QList<std::pair<QString, QString>> expected;
    // Only a colour without a name has this entry, with a separator below it. What it copies is
    // cut out of its own line: "Ближайший цвет: cyan или aqua (ΔE 0.4)" loses all up to the first
    // ": " and then all from " (", which leaves "cyan или aqua".
    if (!nearest.isEmpty()) {
        const QString name =
            nearest.section(QLatin1String(": "), 1).section(QLatin1String(" ("), 0, 0);
        expected << std::pair{nearest, name} << std::pair{QStringLiteral("-"), QString()};
    }
    // The position in the list is taken as the ColorForm, so the rows must list the forms in the
    // enum's order. A list without a name works because the name is the last form: the other
    // positions do not shift. The tab parts the label from the text, as QMenu does for its
    // right-hand column.
    for (qsizetype i = 0; i < forms.size(); ++i)
        expected << std::pair{labelOf(color::ColorForm(i)) + QLatin1Char('\t') + forms[i],
                              forms[i]};

    QVERIFY(openByMouse(m_button) != nullptr);
    QStringList said;
    for (const auto& entry : expected)
        said << entry.first;
    QCOMPARE(entriesSaid().mid(kContrastLines), said);

    // Chooses the entries one after another. The menu opened above serves row 0; choosing closes
    // it, so later rows open it again.
    for (qsizetype row = 0; row < expected.size(); ++row) {
        if (expected[row].first == QLatin1String("-"))
            continue;
        if (row > 0)
            QVERIFY(openByMouse(m_button) != nullptr);
        clickEntry(int(kContrastLines + row));
        // Hiding may take a few turns of the event loop, so it is waited for; the next right-click
        // must not meet a menu still open.
        QTRY_VERIFY(!m_copyAs->menu()->isVisible());
        QCOMPARE(m_chosen->count(), 1);
        // takeFirst() empties the spy again, so the count of 1 holds for the next row too.
        QCOMPARE(m_chosen->takeFirst().at(0).toString(), expected[row].second);
    }
}

void TestCopyAsMenu::opensOnItsWidgetsByMouseAndKey_data() {
    QTest::addColumn<QString>("on");
    QTest::addColumn<QString>("gesture");
    // Two widgets by three gestures make six rows, such as "box, Shift+F10".
    for (const char* on : {"button", "box"})
        for (const char* gesture : {"right-click", "Menu key", "Shift+F10"})
            QTest::addRow("%s, %s", on, gesture) << on << gesture;
}

void TestCopyAsMenu::opensOnItsWidgetsByMouseAndKey() {
    QFETCH(QString, on);
    QFETCH(QString, gesture);

    QWidget* target = widget(on);
    // The form's number serves as its row because mediumpurple has a name, so no nearest colour
    // stands above the forms. VbHex is number 6, after decimal, two hex codes, rgb, hsl and oklch;
    // the click goes to row 2 + 6 = 8.
    const int vbRow = int(color::ColorForm::VbHex);
    QMenu* menu = nullptr;
    if (gesture == QLatin1String("right-click")) {
        menu = openByMouse(target);
        QVERIFY(menu != nullptr);
        // Where the pointer is.
        QCOMPARE(menu->pos(), target->mapToGlobal(target->rect().center()));
        clickEntry(int(kContrastLines) + vbRow);
    } else {
        // The key goes where the keyboard focus is.
        target->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), target);
        if (gesture == QLatin1String("Menu key"))
            QTest::keyClick(m_window->windowHandle(), Qt::Key_Menu);
        else
            QTest::keyClick(m_window->windowHandle(), Qt::Key_F10, Qt::ShiftModifier);
        // The key is sent to the window, so there is no helper to return the menu: it is fetched
        // here and must be both made and exposed before keys go to it.
        menu = m_copyAs->menu();
        QVERIFY(menu != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        // Where Qt opens a context menu from the keyboard: the text cursor of the box, the
        // middle of the button.
        const QPoint at = target->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QCOMPARE(menu->pos(), target->mapToGlobal(at));
        // The first key reaches the first form: the contrast line is no entry to choose.
        for (int row = 0; row <= vbRow; ++row)
            QTest::keyClick(menu->windowHandle(), Qt::Key_Down);
        QTest::keyClick(menu->windowHandle(), Qt::Key_Return);
    }
    // Choosing by either way has to close the menu and tell its text once.
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    QCOMPARE(m_chosen->count(), 1);
    QCOMPARE(m_chosen->takeFirst().at(0).toString(), QStringLiteral("&H00D87093&"));
}

// Rows near to the right gesture, with one thing wrong in each: the modifier missing, another
// modifier, another key, or the right key on the wrong widget.
void TestCopyAsMenu::otherKeysOpenNothing_data() {
    QTest::addColumn<QString>("on");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("F10 without Shift") << "box" << int(Qt::Key_F10) << int(Qt::NoModifier);
    QTest::newRow("Ctrl+F10") << "box" << int(Qt::Key_F10) << int(Qt::ControlModifier);
    QTest::newRow("Shift+F9") << "button" << int(Qt::Key_F9) << int(Qt::ShiftModifier);
    QTest::newRow("the Menu key on a box the menu was not given")
        << "other box" << int(Qt::Key_Menu) << int(Qt::NoModifier);
}

void TestCopyAsMenu::otherKeysOpenNothing() {
    QFETCH(QString, on);
    QFETCH(int, key);
    QFETCH(int, modifiers);

    QWidget* target = widget(on);
    target->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), target);
    QTest::keyClick(m_window->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // The menu is made at its first opening, so a null pointer proves that none was opened at all,
    // not merely that none is visible now. This relies on init() making a new CopyAsMenu for every
    // row.
    QCOMPARE(m_copyAs->menu(), nullptr);
    // The box goes on taking its own keys: Shift+End selects its text.
    m_box->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), m_box);
    // From position 0, Shift+End selects the whole text; from the end it would select nothing, and
    // the comparison would say nothing about the key.
    m_box->setCursorPosition(0);
    QTest::keyClick(m_window->windowHandle(), Qt::Key_End, Qt::ShiftModifier);
    QCOMPARE(m_box->selectedText(), QStringLiteral("#9370D8"));
}

void TestCopyAsMenu::madeAtTheFirstOpeningOnly() {
    QCOMPARE(m_copyAs->menu(), nullptr);
    // Looks for menus among the window's children too, so that one made early but not yet handed
    // out by menu() would be noticed.
    QCOMPARE(m_window->findChildren<QMenu*>().size(), 0);
    QMenu* first = openByMouse(m_box);
    QVERIFY(first != nullptr);
    QTest::keyClick(first->windowHandle(), Qt::Key_Escape);
    QTRY_VERIFY(!first->isVisible());
    // Opened first on the box and then on the button, both must get the same object; the count
    // below shows that no second menu was left behind.
    QCOMPARE(openByMouse(m_button), first);
    QCOMPARE(m_window->findChildren<QMenu*>().size(), 1);
}

void TestCopyAsMenu::eachOpeningShowsTheColourThen() {
    QMenu* menu = openByMouse(m_button);
    QVERIFY(menu != nullptr);
    QTest::keyClick(menu->windowHandle(), Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());
    // Closing with Escape chooses nothing.
    QCOMPARE(m_chosen->count(), 0);

    // The colour changes while the menu is hidden, so entries kept from the first opening would
    // show here. Black has a name, so there is one entry for each form and no nearest colour: "0"
    // comes first and "black" last.
    m_copyAs->setColor({0, color::LetterCase::Upper, QStringLiteral("black")});
    QVERIFY(openByMouse(m_button) != nullptr);
    const QStringList said = entriesSaid().mid(kContrastLines);
    QCOMPARE(said.size(), qsizetype(color::kColorForms.size()));
    QCOMPARE(said.front(), labelOf(color::ColorForm::Decimal) + QStringLiteral("\t0"));
    QCOMPARE(said.back(), labelOf(color::ColorForm::Name) + QStringLiteral("\tblack"));
}

// The ratios are worked by hand from WCAG's formula, as in the colour core's tests: the relative
// luminance of #9370D8 is 0.227493, of #777777 0.184475, of #959595 0.300544, of white 1 and of
// black 0, and each ratio is (L1 + 0.05) / (L2 + 0.05), cut to hundredths.
void TestCopyAsMenu::firstLineGivesTheContrast_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("line");
    // The second ratio shows the cut: (0.227493 + 0.05) / 0.05 = 5.5499, which rounding would make
    // 5.55.
    QTest::newRow("mediumpurple, large text on white, text on black")
        << 14184595 << "Контраст: с белым 3.78 : 1 (AA крупный) · с чёрным 5.54 : 1 (AA)";
    // 1.05 / 0.234475 = 4.478 lies just under the 4.5 that AA asks of normal text, so only large
    // text passes. Rounded to one decimal it would look like a pass.
    QTest::newRow("#777777, 4.478 on white cut short of AA")
        << 0x777777 << "Контраст: с белым 4.47 : 1 (AA крупный) · с чёрным 4.68 : 1 (AA)";
    // 1.05 / 0.350544 = 2.995 would round to 3.00, the least for large text, though it falls
    // short; cut to 2.99 it has no level. On black, 0.350544 / 0.05 = 7.01 just reaches the 7 of
    // AAA.
    QTest::newRow("#959595, below every level on white")
        << 0x959595 << "Контраст: с белым 2.99 : 1 · с чёрным 7.01 : 1 (AAA)";
    // The two ends of the scale: 1.05 / 1.05 = 1 and 1.05 / 0.05 = 21.
    QTest::newRow("white, itself and the greatest ratio")
        << int(color::kWhite) << "Контраст: с белым 1.00 : 1 · с чёрным 21.00 : 1 (AAA)";
    QTest::newRow("black, white first as ever")
        << int(color::kBlack) << "Контраст: с белым 21.00 : 1 (AAA) · с чёрным 1.00 : 1";
}

// The first line, read as a screen reader reads it, gives the ratios; it is no entry to choose.
void TestCopyAsMenu::firstLineGivesTheContrast() {
    QFETCH(int, value);
    QFETCH(QString, line);

    m_copyAs->setColor({value, color::LetterCase::Upper, QString()});
    QVERIFY(openByMouse(m_button) != nullptr);
    const QStringList said = entriesSaid();
    QCOMPARE(said.at(0), line);
    QCOMPARE(said.at(1), QStringLiteral("-"));
    // Being disabled is what keeps the line out of reach: a click on it neither closes the menu
    // nor tells a text.
    QVERIFY(!m_copyAs->menu()->actions().first()->isEnabled());
    clickEntry(0);
    QVERIFY(m_copyAs->menu()->isVisible());
    QCOMPARE(m_chosen->count(), 0);
}

void TestCopyAsMenu::recentColoursSayTheirContrast_data() {
    QTest::addColumn<bool>("lowerCase");
    QTest::addColumn<QStringList>("entries");
    // Against #777777: #959595 1.495, red (L 0.2126) 1.120, white 4.478, black 4.689.
    QTest::newRow("hex codes in upper case")
        << false
        << QStringList{"#777777\tконтраст 1.00 : 1", "#959595\tконтраст 1.49 : 1",
                       "#FF0000\tконтраст 1.11 : 1", "#FFFFFF\tконтраст 4.47 : 1 (AA крупный)",
                       "#000000\tконтраст 4.68 : 1 (AA)"};
    // Only red and white can show the difference, as the other codes have no letters.
    QTest::newRow("hex codes in the lower case chosen")
        << true
        << QStringList{"#777777\tконтраст 1.00 : 1", "#959595\tконтраст 1.49 : 1",
                       "#ff0000\tконтраст 1.11 : 1", "#ffffff\tконтраст 4.47 : 1 (AA крупный)",
                       "#000000\tконтраст 4.68 : 1 (AA)"};
}

// After the forms, the recent colours in the order given, each read with its contrast with the
// colour on show, each with a swatch of its colour.
void TestCopyAsMenu::recentColoursSayTheirContrast() {
    QFETCH(bool, lowerCase);
    QFETCH(QStringList, entries);

    // 0x0000FF is red, not blue, as the lowest byte holds red; its entry reads "#FF0000".
    const QList<color::ColorValue> recent{0x777777, 0x959595, 0x0000FF, color::kWhite,
                                          color::kBlack};
    m_copyAs->setRecentColors(recent);
    m_copyAs->setColor(
        {0x777777, lowerCase ? color::LetterCase::Lower : color::LetterCase::Upper, QString()});
    QVERIFY(openByMouse(m_button) != nullptr);
    // The colour on show has no name, so the number of entries above differs from that of a named
    // one; counting from the end avoids depending on it.
    QCOMPARE(entriesSaid().mid(entriesSaid().size() - entries.size()), entries);
    const QList<QAction*> shown = recentEntries();
    QCOMPARE(shown.size(), recent.size());
    for (qsizetype row = 0; row < shown.size(); ++row) {
        const QImage swatch = shown[row]->icon().pixmap(QSize(16, 16)).toImage();
        QVERIFY(!swatch.isNull());
        const QRgb middle = swatch.pixel(swatch.rect().center());
        // Puts the swatch's middle pixel back into a colour value, red lowest. For the red entry
        // this is 255 + 256 * 0 + 65536 * 0 = 0x0000FF; swapped channels would give 0xFF0000 and
        // fail. The middle is read so that a border would not matter.
        QCOMPARE(qRed(middle) + 256 * qGreen(middle) + 65536 * qBlue(middle), recent[row]);
    }
}

void TestCopyAsMenu::choosingARecentColourTellsIt_data() {
    QTest::addColumn<QString>("gesture");
    QTest::newRow("a click") << "click";
    QTest::newRow("the arrow keys and Enter") << "keys";
}

// Choosing a recent colour tells the colour and copies nothing.
void TestCopyAsMenu::choosingARecentColourTellsIt() {
    QFETCH(QString, gesture);

    m_copyAs->setRecentColors({14184595, 0x959595, 0x777777});
    // Made before the menu opens, so that no signal is missed; m_chosen listens beside it for
    // texts that should not come.
    QSignalSpy colorChosen(m_copyAs, &output::CopyAsMenu::colorChosen);
    QMenu* menu = openByMouse(m_button);
    QVERIFY(menu != nullptr);
    // The middle one of three, 0x959595: neither end of the section, so a choice that is off by
    // one row tells another colour.
    QAction* second = recentEntries().at(1);
    if (gesture == QLatin1String("click")) {
        // clickEntry() counts rows through the whole menu, so the position among the recent
        // colours is turned into one among all actions.
        clickEntry(int(menu->actions().indexOf(second)));
    } else {
        // With no entry active, Up goes to the last one, the oldest colour; then one above.
        QTest::keyClick(menu->windowHandle(), Qt::Key_Up);
        QTest::keyClick(menu->windowHandle(), Qt::Key_Up);
        // Checks the way before Enter: the first Up wraps round to 0x777777 at the bottom, the
        // second reaches 0x959595.
        QCOMPARE(menu->activeAction(), second);
        QTest::keyClick(menu->windowHandle(), Qt::Key_Return);
    }
    QTRY_VERIFY(!menu->isVisible());
    QCOMPARE(colorChosen.count(), 1);
    // The signal carries the colour's value, not its text, and the text spy must stay empty.
    QCOMPARE(colorChosen.takeFirst().at(0).value<color::ColorValue>(), 0x959595);
    QCOMPARE(m_chosen->count(), 0);
}

QTEST_MAIN(TestCopyAsMenu)
#include "tst_copyasmenu.moc"
