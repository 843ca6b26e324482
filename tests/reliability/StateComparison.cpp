#include "StateComparison.h"

#include "ShownWindows.h"
#include "about/AboutBox.h"
#include "app/Form1.h"
#include "platform/PictureBox.h"
#include "platform/TextBox.h"
#include "platform/TrackBar.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>

namespace reliability {

namespace {

// A point well inside the visible colour strip, in the window's logical pixels.
constexpr QPoint kInsideTheStrip(205, 232);

QString shown(const QString& text) {
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString shown(int number) {
    return QString::number(number);
}

QString shown(bool yes) {
    return yes ? QStringLiteral("yes") : QStringLiteral("no");
}

QString shown(QPoint point) {
    return QStringLiteral("(%1, %2)").arg(point.x()).arg(point.y());
}

QString shown(const QStringList& texts) {
    QStringList quoted;
    for (const QString& text : texts)
        quoted << shown(text);
    return QLatin1Char('[') + quoted.join(QStringLiteral(", ")) + QLatin1Char(']');
}

class Comparison {
public:
    template <typename Actual, typename Expected>
    void check(const char* what, const Actual& actual, const Expected& expected) {
        if (m_difference.found() || actual == expected)
            return;
        m_difference = {QString::fromUtf8(what),
                        QStringLiteral("is %1, expected %2").arg(shown(actual), shown(expected))};
    }

    Difference result() const { return m_difference; }

private:
    Difference m_difference;
};

int selectedRow(QListWidget* list) {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

int stripAsDrawn(Form1& form) {
    const QImage image = form.grab(QRect(kInsideTheStrip, QSize(1, 1))).toImage();
    const QRgb rgb = image.pixel(0, 0);
    return qRed(rgb) + 256 * qGreen(rgb) + 65536 * qBlue(rgb);
}

void compareStateRecord(Comparison& c, const Form1State& actual, const ExpectedState& e) {
    c.check("RedLevel", int(actual.RedLevel), e.red);
    c.check("GreenLevel", int(actual.GreenLevel), e.green);
    c.check("BlueLevel", int(actual.BlueLevel), e.blue);
    c.check("CurrentColor", actual.CurrentColor, e.current);
    c.check("LastColor", actual.LastColor, e.last);
    c.check("PickedColor", actual.PickedColor, e.picked);
    c.check("HexRed", actual.HexRed, e.hexRed);
    c.check("HexGreen", actual.HexGreen, e.hexGreen);
    c.check("HexBlue", actual.HexBlue, e.hexBlue);
    c.check("HexCode", actual.HexCode, e.hexCode);
    c.check("ColorName", actual.ColorName, e.colorName);
    c.check("ClipText", actual.ClipText, e.clipText);
    c.check("Dragging", int(actual.Dragging), 0);
    c.check("GrabX", int(actual.GrabX), e.grabX);
    c.check("GrabY", int(actual.GrabY), e.grabY);
    c.check("NewLeft", int(actual.NewLeft), e.newLeft);
    c.check("NewTop", int(actual.NewTop), e.newTop);
}

void compareControls(Comparison& c, Form1& form, const ExpectedState& e) {
    const Form1Controls& ui = form.controls();
    c.check("Slider1's position", ui.Slider1->position(), e.bars[0]);
    c.check("Slider2's position", ui.Slider2->position(), e.bars[1]);
    c.check("Slider3's position", ui.Slider3->position(), e.bars[2]);
    c.check("Text1", ui.Text1->text(), e.text1);
    c.check("Text2", ui.Text2->text(), e.text2);
    c.check("Text3", ui.Text3->text(), e.text3);
    c.check("Text5", ui.Text5->text(), e.text5);
    c.check("Text6", ui.Text6->text(), e.text6);
    c.check("Text7", ui.Text7->text(), e.text7);
    c.check("the colour strip's background", ui.Picture1->backgroundColor(), e.strip);
    c.check("the colour strip as drawn", stripAsDrawn(form), e.strip);
    c.check("Option7 (upper case) selected", ui.Option7->isChecked(), e.upperCase);
    c.check("Option8 (lower case) selected", ui.Option8->isChecked(), !e.upperCase);
    c.check("Option1 selected", ui.Option1->isChecked(), e.copyChoice == 1);
    c.check("Option2 selected", ui.Option2->isChecked(), e.copyChoice == 2);
    c.check("Option3 selected", ui.Option3->isChecked(), e.copyChoice == 3);
    c.check("Option4 selected", ui.Option4->isChecked(), e.view == View::Swatches);
    c.check("Option5 selected", ui.Option5->isChecked(), e.view == View::List);
    c.check("Option6 selected", ui.Option6->isChecked(), e.view == View::Palette);
    c.check("the swatch grid shown", ui.Picture3->isVisible(), e.view == View::Swatches);
    c.check("the list shown", ui.List1->isVisible(), e.view == View::List);
    c.check("the palette shown", ui.Picture2->isVisible(), e.view == View::Palette);
    c.check("the list's current entry", ui.List1->currentRow(), e.listCurrent);
    c.check("the list's selected entry", selectedRow(ui.List1), e.listSelected);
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

void compareAboutBox(Comparison& c, Form1& form, const ExpectedState& e,
                     const QStringList& openedNow) {
    about::AboutBox& box = form.aboutBox();
    QWidget* about = box.window();
    c.check("an about box open", about != nullptr, e.aboutOpen);
    c.check("about box windows in existence", aboutWindowsInExistence(), e.aboutOpen ? 1 : 0);
    c.check("the browser made", box.browser() != nullptr, e.browserMade);
    c.check("the addresses opened", openedNow, e.openedNow);
    if (about == nullptr)
        return;
    c.check("the about box's place", about->geometry().topLeft(), e.aboutPlace);
    QStringList named;
    const QList<QMessageBox*> notices = shownNotices(about);
    for (qsizetype i = 0; i < notices.size(); ++i) {
        // Each message names the address it could not open.
        const QString& address = i < e.notices.size() ? e.notices.at(i) : QString();
        named << (notices.at(i)->text().contains(address) ? address : notices.at(i)->text());
    }
    c.check("the open failure messages naming their addresses", named, e.notices);
}

} // namespace

Difference firstDifference(Form1& form, const ExpectedState& expected,
                           const QStringList& openedNow) {
    Comparison comparison;
    compareStateRecord(comparison, form.state(), expected);
    compareControls(comparison, form, expected);
    compareClipboard(comparison, expected);
    compareAboutBox(comparison, form, expected, openedNow);
    return comparison.result();
}

} // namespace reliability
