/*
 * Plays user input into the main window, one action per call, and checks afterwards that its
 * readouts agree. A step that clicks notes what it clicked last before moving on to its next
 * target, and followed() compares the window with that note, so it has to come after at least one
 * call. The list and palette steps gather their targets once, in the constructor, from the
 * geometry of that moment: the window must be laid out before they are made.
 */
#include "UserSteps.h"

#include "driving/WindowMouse.h"
#include "output/ReadoutBox.h"
#include "pickers/NamedColorList.h"
#include "pickers/PalettePicker.h"
#include "pickers/SwatchGrid.h"
#include "window/LevelSlider.h"
#include "window/MainWindow.h"

namespace {

constexpr int kPaletteMargin = 2;
constexpr int kPaletteColumnStep = 5;
constexpr int kPaletteRowStep = 6;

QString decimalOf(int value) {
    return QString::number(value);
}

} // namespace

TrackBarSweep::TrackBarSweep(const MainWindow& form)
    : m_form(form) {
    // The lambda holds this object's address and no receiver ends the connection, so the step must
    // stay in place, uncopied, while the bar can still move.
    QObject::connect(m_form.controls().redTrackBar, &LevelSlider::movedByUser,
                     [this] { ++m_scrolls; });
}

void TrackBarSweep::operator()() {
    LevelSlider* bar = m_form.controls().redTrackBar;
    // The direction turns only at an end and is kept in between; a further step outwards there
    // would move nothing.
    if (bar->sliderPosition() == bar->maximum())
        m_action = QAbstractSlider::SliderSingleStepSub;
    else if (bar->sliderPosition() == bar->minimum())
        m_action = QAbstractSlider::SliderSingleStepAdd;
    bar->triggerAction(m_action);
    ++m_calls;
}

bool TrackBarSweep::followed() const {
    const MainWindowControls& ui = m_form.controls();
    const int position = ui.redTrackBar->sliderPosition();
    // Equal counts mean one signal per call, so a user move of the bar from elsewhere breaks this
    // too.
    return m_scrolls == m_calls && ui.redLevelBox->text() == decimalOf(position) &&
           color::redOf(m_form.shownColor().value()) == position &&
           ui.decimalBox->text() == decimalOf(m_form.shownColor().value());
}

SwatchClicks::SwatchClicks(const MainWindow& form)
    : m_form(form) {}

bool SwatchClicks::isReady() const {
    return m_form.controls().swatchView->isVisible();
}

void SwatchClicks::operator()() {
    constexpr int kAreas = 140;
    pickers::SwatchGrid* grid = m_form.controls().swatchView;
    clickThroughWindow(grid, grid->contentsRect().topLeft() +
                                 pickers::SwatchGrid::areaRect(m_next).center());
    m_lastNumber = m_next;
    // Areas are numbered from 1: after 139 comes 139 % 140 + 1 = 140, and after 140 comes 1.
    m_next = m_next % kAreas + 1;
}

bool SwatchClicks::followed() const {
    const color::ColorValue picked = pickers::SwatchGrid::areaColor(m_lastNumber);
    return m_form.shownColor().value() == picked &&
           m_form.controls().decimalBox->text() == decimalOf(picked);
}

ListClicks::ListClicks(const MainWindow& form)
    : m_form(form) {
    const QListWidget* list = m_form.controls().nameList;
    for (int row = 0; row < list->count(); ++row)
        if (list->viewport()->rect().contains(list->visualItemRect(list->item(row))))
            m_rows.push_back(row);
}

// Two entries in sight at least, or a click on the one already selected would pick nothing.
bool ListClicks::isReady() const {
    return m_form.controls().nameList->isVisible() && m_rows.size() >= 2;
}

void ListClicks::operator()() {
    QListWidget* list = m_form.controls().nameList;
    // Needs isReady() first: with no rows, both this index and the modulo below are invalid.
    const int row = m_rows[m_next];
    clickThroughWindow(list->viewport(), list->visualItemRect(list->item(row)).center());
    m_lastRow = row;
    m_next = (m_next + 1) % m_rows.size();
}

bool ListClicks::followed() const {
    const MainWindowControls& ui = m_form.controls();
    // Before the first call m_lastRow is -1, for which the list has no item.
    return ui.nameBox->text() == ui.nameList->item(m_lastRow)->text() &&
           ui.decimalBox->text() == decimalOf(ui.nameList->entryColor(m_lastRow));
}

PalettePresses::PalettePresses(const MainWindow& form)
    : m_form(form) {
    const QRect area = m_form.controls().paletteView->contentsRect();
    // A width of 20 gives x = 2, 7, 12 and 17, row after row.
    for (int y = kPaletteMargin; y < area.height() - kPaletteMargin; y += kPaletteRowStep)
        for (int x = kPaletteMargin; x < area.width() - kPaletteMargin; x += kPaletteColumnStep)
            m_points.push_back(area.topLeft() + QPoint(x, y));
}

bool PalettePresses::isReady() const {
    return m_form.controls().paletteView->isVisible() && !m_points.empty();
}

void PalettePresses::operator()() {
    const QPoint point = m_points[m_next];
    clickThroughWindow(m_form.controls().paletteView, point);
    m_lastPoint = point;
    m_next = (m_next + 1) % m_points.size();
}

bool PalettePresses::followed() const {
    const color::ColorValue picked = m_form.controls().paletteView->colorAt(m_lastPoint);
    return m_form.shownColor().value() == picked &&
           m_form.controls().decimalBox->text() == decimalOf(picked);
}

BoxTextStep::BoxTextStep(QLineEdit* box)
    : m_box(box) {}

void BoxTextStep::operator()() {
    static const QString kTexts[] = {QStringLiteral("14184595"), QStringLiteral("14184448")};
    // Two texts alternate, so no call repeats the one before and leaves the box unchanged.
    m_box->setText(kTexts[m_odd ? 1 : 0]);
    m_odd = !m_odd;
}

BlankClick::BlankClick(QWidget* blank)
    : m_blank(blank) {}

void BlankClick::operator()() {
    clickThroughWindow(m_blank, m_blank->rect().center());
}
