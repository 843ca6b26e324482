/*
 * Checks a live main window against the state the model expects and yields one difference or an
 * empty result. firstDifference passes a single Comparison through four groups of checks: colour
 * state, controls, clipboard and about box. That object keeps the first mismatch and ignores later
 * ones, so the order of the checks decides which one is reported. The shown overloads put both
 * sides of a mismatch into words, so a newly compared type needs an overload of its own.
 */
#include "StateComparison.h"

#include "ShownWindows.h"
#include "about/AboutBox.h"
#include "output/ReadoutBox.h"
#include "support/WindowDriving.h"
#include "window/ColorStrip.h"
#include "window/LevelSlider.h"
#include "window/MainWindow.h"
#include "window/MainWindowLayout.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>

#include <array>

namespace reliability {

namespace {

// A point well inside the visible colour strip, in the window's logical pixels.
constexpr QPoint kInsideTheStrip = twips::toPixels(layout::kColorStrip.place).center();

QString shown(const QString& text) {
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString shown(int number) {
    return QString::number(number);
}

// Without this overload a bool would be promoted to int and reported as 0 or 1.
QString shown(bool yes) {
    return yes ? QStringLiteral("yes") : QStringLiteral("no");
}

QString shown(QPoint point) {
    return QStringLiteral("(%1, %2)").arg(point.x()).arg(point.y());
}

// Quoting each entry keeps an empty list, [], apart from a list holding one empty text, [""].
QString shown(const QStringList& texts) {
    QStringList quoted;
    for (const QString& text : texts)
        quoted << shown(text);
    return QLatin1Char('[') + quoted.join(QStringLiteral(", ")) + QLatin1Char(']');
}

class Comparison {
public:
    // Arguments are evaluated even after a mismatch has been kept, so each must be valid on its
    // own; callers therefore guard nameList in place. An empty label would make
    // Difference::found() report no difference.
    template <typename Actual, typename Expected>
    void check(const char* what, const Actual& actual, const Expected& expected) {
        if (m_difference.found() || actual == expected)
            return;
        // The two-argument form of arg() fills both places in one pass, so a text that itself
        // contains %2 is not substituted again.
        m_difference = {QString::fromUtf8(what),
                        QStringLiteral("is %1, expected %2").arg(shown(actual), shown(expected))};
    }

    Difference result() const { return m_difference; }

private:
    Difference m_difference;
};

// Gives -1 when nothing is selected, as currentRow() does for no current entry.
int selectedRow(QListWidget* list) {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

// Renders one pixel of the window and rebuilds its colour with red lowest, as the model counts it;
// QRgb keeps red above green and blue. For #9370D8 the parts 147, 112 and 216 give 147 + 28672 +
// 14155776 = 14184595.
int stripAsDrawn(MainWindow& form) {
    const QImage image = form.grab(QRect(kInsideTheStrip, QSize(1, 1))).toImage();
    const QRgb rgb = image.pixel(0, 0);
    return qRed(rgb) + 256 * qGreen(rgb) + 65536 * qBlue(rgb);
}

// The circle selected among those that choose what the copy takes, 1 to 3, or 0 for none.
int copyChoiceSelected(const MainWindowControls& ui) {
    // The order sets the numbers: decimal is 1, hex 2 and name 3. The first checked circle wins,
    // so compareControls also checks each circle separately to notice two checked at once.
    const std::array<const QRadioButton*, 3> circles = {ui.copyDecimalChoice, ui.copyHexChoice,
                                                        ui.copyNameChoice};
    for (std::size_t i = 0; i < circles.size(); ++i)
        if (circles[i]->isChecked())
            return int(i) + 1;
    return 0;
}

void compareShownColor(Comparison& c, const MainWindow& form, const ExpectedState& e) {
    const ShownColor& shown = form.shownColor();
    c.check("the colour on show", int(shown.value()), e.current);
    c.check("the upper case chosen", shown.letterCase() == color::LetterCase::Upper, e.upperCase);
    c.check("the readout the copy takes", copyChoiceSelected(form.controls()), e.copyChoice);
}

void compareControls(Comparison& c, MainWindow& form, const ExpectedState& e) {
    const MainWindowControls& ui = form.controls();
    c.check("the red track bar's position", ui.redTrackBar->sliderPosition(), e.bars[0]);
    c.check("the green track bar's position", ui.greenTrackBar->sliderPosition(), e.bars[1]);
    c.check("the blue track bar's position", ui.blueTrackBar->sliderPosition(), e.bars[2]);
    c.check("the red level box", ui.redLevelBox->text(), e.redLevel);
    c.check("the green level box", ui.greenLevelBox->text(), e.greenLevel);
    c.check("the blue level box", ui.blueLevelBox->text(), e.blueLevel);
    c.check("the decimal box", ui.decimalBox->text(), e.decimal);
    c.check("the hex box", ui.hexBox->text(), e.hex);
    c.check("the name box", ui.nameBox->text(), e.name);
    c.check("the colour strip's background", ui.colorStrip->color(), e.strip);
    // The check above reads the colour the strip holds; this one reads what it paints, so a strip
    // that holds the right colour but draws another is caught.
    c.check("the colour strip as drawn", stripAsDrawn(form), e.strip);
    c.check("the upper case button pressed", ui.upperCaseButton->isChecked(), e.upperCase);
    // Compared with the negation, so both buttons pressed, or neither, also counts as a
    // difference.
    c.check("the lower case button pressed", ui.lowerCaseButton->isChecked(), !e.upperCase);
    c.check("the decimal copy choice selected", ui.copyDecimalChoice->isChecked(),
            e.copyChoice == 1);
    c.check("the hex copy choice selected", ui.copyHexChoice->isChecked(), e.copyChoice == 2);
    c.check("the name copy choice selected", ui.copyNameChoice->isChecked(), e.copyChoice == 3);
    c.check("the swatch view chosen", ui.swatchViewChoice->isChecked(), e.view == View::Swatches);
    c.check("the list view chosen", ui.listViewChoice->isChecked(), e.view == View::List);
    c.check("the palette view chosen", ui.paletteViewChoice->isChecked(), e.view == View::Palette);
    c.check("the swatch grid shown", ui.swatchView->isVisible(), e.view == View::Swatches);
    // The list is made when it is first shown: until then it has no current or selected entry.
    c.check("the list shown", ui.nameList != nullptr && ui.nameList->isVisible(),
            e.view == View::List);
    c.check("the palette shown", ui.paletteView->isVisible(), e.view == View::Palette);
    c.check("the list's current entry", ui.nameList != nullptr ? ui.nameList->currentRow() : -1,
            e.listCurrent);
    c.check("the list's selected entry", ui.nameList != nullptr ? selectedRow(ui.nameList) : -1,
            e.listSelected);
    c.check("the main window shown", form.isVisible(), true);
    c.check("the main window's place", form.pos(), e.windowPlace);
}

void compareClipboard(Comparison& c, const ExpectedState& e) {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    c.check("the clipboard's text", clipboard->text(), e.clipboardText);
    // The copy clears the clipboard before it puts its text: nothing else stays on it.
    if (e.clipboardOurs && clipboard->mimeData() != nullptr)
        c.check("the clipboard's formats", clipboard->mimeData()->formats(),
                QStringList{QStringLiteral("text/plain")});
}

void compareAboutBox(Comparison& c, MainWindow& form, const ExpectedState& e,
                     const QStringList& openedNow) {
    QWidget* about = form.aboutBox().window();
    // These three checks come before the return below, so a missing box, a closed one not yet
    // deleted and an address opened without a box are still reported.
    c.check("an about box open", about != nullptr, e.aboutOpen);
    c.check("about box windows in existence", aboutWindowsInExistence(), e.aboutOpen ? 1 : 0);
    c.check("the addresses opened", openedNow, e.openedNow);
    if (about == nullptr)
        return;
    // geometry() leaves out the window frame, while the pos() used for the main window includes
    // it, so the two expected places are measured from different corners.
    c.check("the about box's place", about->geometry().topLeft(), e.aboutPlace);
    QStringList named;
    const QList<QMessageBox*> notices = shownNotices(about);
    for (qsizetype i = 0; i < notices.size(); ++i) {
        // Each message names the address it could not open.
        const QString& address = i < e.notices.size() ? e.notices.at(i) : QString();
        // One entry is added for each message shown, so a missing or surplus message changes the
        // list's length. A message lacking its expected address enters with its whole text, which
        // the report then shows.
        named << (notices.at(i)->text().contains(address) ? address : notices.at(i)->text());
    }
    c.check("the open failure messages naming their addresses", named, e.notices);
}

} // namespace

Difference firstDifference(MainWindow& form, const ExpectedState& expected,
                           const QStringList& openedNow) {
    Comparison comparison;
    compareShownColor(comparison, form, expected);
    compareControls(comparison, form, expected);
    compareClipboard(comparison, expected);
    compareAboutBox(comparison, form, expected, openedNow);
    return comparison.result();
}

} // namespace reliability
