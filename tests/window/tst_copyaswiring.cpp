#include "color/ColorForms.h"
#include "output/OutputTexts.h"
#include "support/MainWindowFixture.h"
#include "support/WindowDriving.h"

#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QWindow>

using namespace driving;

// The "copy as" menu in the main window: it opens on "Копировать" and on each of the three
// readouts, by mouse and from the keyboard, offers the colour on show as the readouts show it,
// and copies the entry chosen to the clipboard as "Копировать" copies, changing nothing else.
class TestCopyAsWiring : public MainWindowFixture {
    Q_OBJECT

private slots:
    void init();

    void eachPlaceOpensItAndCopies_data();
    void eachPlaceOpensItAndCopies();
    void followsTheLetterCase();
    void offersTheNameAsTheBoxShowsIt_data();
    void offersTheNameAsTheBoxShowsIt();
    void offersTheNearestNameWhereThereIsNone();
    void theBoxesKeepTheirOwnKeys();

private:
    QWidget* place(const QString& name) const;
    QMenu* menu() const { return mainWindow().findChild<QMenu*>(QStringLiteral("copyAsMenu")); }
    QMenu* openByMouse(QWidget* on);
    // The entries under the first line, the contrast of the colour on show, and its separator.
    QList<QAction*> entriesUnderContrast() const { return menu()->actions().mid(2); }
    // The entry whose label is the form's.
    QAction* entryOf(color::ColorForm form) const;
    void choose(QAction* entry);
    // Every readout, the choice of what the copy takes and the letter case, as shown.
    QString shownNow() const;
    QString clipboardText() const { return QGuiApplication::clipboard()->text(); }
};

namespace {

QString labelOf(color::ColorForm form) {
    return output::texts::formLabel(form);
}

// The text an entry shows beside its label.
QString formIn(const QAction* entry) {
    return entry->text()
        .section(QLatin1Char('\t'), 1)
        .replace(QLatin1String("&&"), QLatin1String("&"));
}

} // namespace

void TestCopyAsWiring::init() {
    MainWindowFixture::init();
    mainWindow().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&mainWindow()));
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
}

QWidget* TestCopyAsWiring::place(const QString& name) const {
    return mainWindow().findChild<QWidget*>(name);
}

QMenu* TestCopyAsWiring::openByMouse(QWidget* on) {
    clickAt(on, on->rect().center(), Qt::RightButton);
    if (menu() == nullptr || !QTest::qWaitForWindowExposed(menu()))
        return nullptr;
    return menu();
}

QAction* TestCopyAsWiring::entryOf(color::ColorForm form) const {
    const QString label = labelOf(form) + QLatin1Char('\t');
    for (QAction* entry : menu()->actions())
        if (entry->text().startsWith(label))
            return entry;
    return nullptr;
}

void TestCopyAsWiring::choose(QAction* entry) {
    QTest::mouseClick(menu()->windowHandle(), Qt::LeftButton, {},
                      menu()->actionGeometry(entry).center());
}

QString TestCopyAsWiring::shownNow() const {
    return QStringList{ui().redLevelBox->text(),
                       ui().greenLevelBox->text(),
                       ui().blueLevelBox->text(),
                       ui().decimalBox->text(),
                       ui().hexBox->text(),
                       ui().nameBox->text(),
                       QString::number(ui().colorStrip->color()),
                       QString::number(ui().copyDecimalChoice->isChecked()),
                       QString::number(ui().copyHexChoice->isChecked()),
                       QString::number(ui().copyNameChoice->isChecked()),
                       QString::number(ui().upperCaseButton->isChecked())}
        .join(u'|');
}

void TestCopyAsWiring::eachPlaceOpensItAndCopies_data() {
    QTest::addColumn<QString>("on");
    QTest::addColumn<QString>("gesture");
    for (const char* on : {"copyButton", "decimalBox", "hexBox", "nameBox"})
        for (const char* gesture : {"right-click", "Menu key", "Shift+F10"})
            QTest::addRow("%s, %s", on, gesture) << on << gesture;
}

void TestCopyAsWiring::eachPlaceOpensItAndCopies() {
    QFETCH(QString, on);
    QFETCH(QString, gesture);

    const QString before = shownNow();
    QWidget* target = place(on);
    if (gesture == QLatin1String("right-click")) {
        QVERIFY(openByMouse(target) != nullptr);
    } else {
        target->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), target);
        if (gesture == QLatin1String("Menu key"))
            QTest::keyClick(mainWindow().windowHandle(), Qt::Key_Menu);
        else
            QTest::keyClick(mainWindow().windowHandle(), Qt::Key_F10, Qt::ShiftModifier);
        QVERIFY(menu() != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(menu()));
    }
    // The menu is the one open, in place of the box's own.
    QCOMPARE(QApplication::activePopupWidget(), menu());
    QAction* vb = entryOf(color::ColorForm::VbHex);
    QVERIFY(vb != nullptr);
    QCOMPARE(formIn(vb), QStringLiteral("&H00D87093&"));

    if (gesture == QLatin1String("right-click")) {
        choose(vb);
    } else {
        QTest::keyClick(menu()->windowHandle(), Qt::Key_Down);
        while (menu()->activeAction() != vb && menu()->activeAction() != menu()->actions().last())
            QTest::keyClick(menu()->windowHandle(), Qt::Key_Down);
        QTest::keyClick(menu()->windowHandle(), Qt::Key_Return);
    }
    QTRY_VERIFY(!menu()->isVisible());
    QCOMPARE(clipboardText(), QStringLiteral("&H00D87093&"));
    const QMimeData* offered = QGuiApplication::clipboard()->mimeData();
    QVERIFY(offered->hasText());
    QCOMPARE(offered->formats(), QStringList{QStringLiteral("text/plain")});

    // Nothing else changed, and a left click on "Копировать" copies the readout chosen, as before.
    QCOMPARE(shownNow(), before);
    QTest::mouseClick(ui().copyButton, Qt::LeftButton);
    QCOMPARE(clipboardText(), QStringLiteral("#9370D8"));
}

void TestCopyAsWiring::followsTheLetterCase() {
    QTest::mouseClick(ui().lowerCaseButton, Qt::LeftButton);
    QVERIFY(openByMouse(ui().hexBox) != nullptr);
    QCOMPARE(formIn(entryOf(color::ColorForm::HexCode)), QStringLiteral("#9370d8"));
    QCOMPARE(formIn(entryOf(color::ColorForm::HexDigits)), QStringLiteral("9370d8"));
    QCOMPARE(formIn(entryOf(color::ColorForm::DelphiHex)), QStringLiteral("$00d87093"));
    QCOMPARE(formIn(entryOf(color::ColorForm::ColorRef)), QStringLiteral("0x00d87093"));
    choose(entryOf(color::ColorForm::VbHex));
    QTRY_COMPARE(clipboardText(), QStringLiteral("&H00d87093&"));
    QCOMPARE(ui().hexBox->text(), QStringLiteral("#9370d8"));
}

void TestCopyAsWiring::offersTheNameAsTheBoxShowsIt_data() {
    QTest::addColumn<int>("listRow"); // the list entry picked first, or -1
    QTest::addColumn<int>("swatch");  // the swatch clicked then, or 0
    QTest::addColumn<QString>("name");
    QTest::newRow("the name at start") << -1 << 0 << "mediumpurple";
    QTest::newRow("a list entry's own text") << 0 << 0 << "Aliceblue";
    QTest::newRow("a joined name, after the swatch of the list's Aqua")
        << 2 << 135 << "cyan или aqua";
}

void TestCopyAsWiring::offersTheNameAsTheBoxShowsIt() {
    QFETCH(int, listRow);
    QFETCH(int, swatch);
    QFETCH(QString, name);

    if (listRow >= 0)
        pickFromList(listRow);
    if (swatch > 0)
        clickSwatch(ui().swatchView, swatch);
    QCOMPARE(ui().nameBox->text(), name);

    QVERIFY(openByMouse(ui().nameBox) != nullptr);
    // A colour with a name has no nearest-name entry: the forms begin under the contrast.
    QCOMPARE(entriesUnderContrast().first(), entryOf(color::ColorForm::Decimal));
    QAction* named = entryOf(color::ColorForm::Name);
    QVERIFY(named != nullptr);
    QCOMPARE(formIn(named), name);
    choose(named);
    QTRY_COMPARE(clipboardText(), name);
}

void TestCopyAsWiring::offersTheNearestNameWhereThereIsNone() {
    // One step of red from mediumpurple: a colour with no name.
    QTest::keyClick(ui().redTrackBar, Qt::Key_Right);
    QCOMPARE(ui().nameBox->text(), QString());

    QVERIFY(openByMouse(ui().copyButton) != nullptr);
    QAction* nearest = entriesUnderContrast().at(0);
    QVERIFY2(nearest->text().startsWith(QStringLiteral("Ближайший цвет: mediumpurple (ΔE ")),
             qPrintable(nearest->text()));
    QVERIFY(entriesUnderContrast().at(1)->isSeparator());
    QCOMPARE(entryOf(color::ColorForm::Name), nullptr);
    QCOMPARE(formIn(entryOf(color::ColorForm::Decimal)), ui().decimalBox->text());

    const QString before = shownNow();
    choose(nearest);
    QTRY_COMPARE(clipboardText(), QStringLiteral("mediumpurple"));
    // The name box stays empty: the colour still has no name.
    QCOMPARE(shownNow(), before);
    QCOMPARE(ui().nameBox->text(), QString());
}

void TestCopyAsWiring::theBoxesKeepTheirOwnKeys() {
    // A box's text can still be selected and copied from the keyboard, as its own menu did.
    ui().hexBox->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), ui().hexBox);
    QTest::keyClick(mainWindow().windowHandle(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(mainWindow().windowHandle(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboardText(), QStringLiteral("#9370D8"));
}

QTEST_MAIN(TestCopyAsWiring)
#include "tst_copyaswiring.moc"
