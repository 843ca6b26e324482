#include "UserSteps.h"

#include "WindowMouse.h"
#include "app/Form1.h"
#include "pickers/SwatchGridLayout.h"
#include "platform/ClickArea.h"
#include "platform/PictureBox.h"
#include "platform/TextBox.h"
#include "platform/TrackBar.h"

#include <QListWidget>

#include <algorithm>

namespace {

constexpr int kPaletteMargin = 2;
constexpr int kPaletteColumnStep = 5;
constexpr int kPaletteRowStep = 6;

QString decimalOf(int value) {
    return QString::number(value);
}

} // namespace

TrackBarSweep::TrackBarSweep(const Form1& form)
    : m_form(form) {
    QObject::connect(m_form.controls().Slider1, &platform::TrackBar::scrolled,
                     [this] { ++m_scrolls; });
}

void TrackBarSweep::operator()() {
    platform::TrackBar* bar = m_form.controls().Slider1;
    if (bar->position() == bar->maximum())
        m_action = QAbstractSlider::SliderSingleStepSub;
    else if (bar->position() == bar->minimum())
        m_action = QAbstractSlider::SliderSingleStepAdd;
    bar->triggerAction(m_action);
    ++m_calls;
}

bool TrackBarSweep::followed() const {
    const Form1Controls& ui = m_form.controls();
    const int position = ui.Slider1->position();
    return m_scrolls == m_calls && ui.Text1->text() == decimalOf(position) &&
           color::GetRed(m_form.state().CurrentColor) == position &&
           ui.Text5->text() == decimalOf(m_form.state().CurrentColor);
}

SwatchClicks::SwatchClicks(const Form1& form)
    : m_form(form) {
    for (int number = 1; number <= swatches::kCount; ++number)
        m_areas.push_back(
            m_form.findChild<platform::ClickArea*>(QStringLiteral("Label%1").arg(number)));
}

bool SwatchClicks::isReady() const {
    return m_form.controls().Picture3->isVisible() &&
           std::find(m_areas.begin(), m_areas.end(), nullptr) == m_areas.end();
}

void SwatchClicks::operator()() {
    QWidget* area = m_areas[m_next];
    clickThroughWindow(area, area->rect().center());
    m_lastNumber = static_cast<int>(m_next) + 1;
    m_next = (m_next + 1) % m_areas.size();
}

bool SwatchClicks::followed() const {
    const color::ColorValue picked = swatches::colorOf(m_lastNumber);
    return m_form.state().PickedColor == picked && m_form.state().CurrentColor == picked &&
           m_form.controls().Text5->text() == decimalOf(picked);
}

ListClicks::ListClicks(const Form1& form)
    : m_form(form) {
    const QListWidget* list = m_form.controls().List1;
    for (int row = 0; row < list->count(); ++row)
        if (list->viewport()->rect().contains(list->visualItemRect(list->item(row))))
            m_rows.push_back(row);
}

// Two entries in sight at least, or a click on the one already selected would pick nothing.
bool ListClicks::isReady() const {
    return m_form.controls().List1->isVisible() && m_rows.size() >= 2;
}

void ListClicks::operator()() {
    QListWidget* list = m_form.controls().List1;
    const int row = m_rows[m_next];
    clickThroughWindow(list->viewport(), list->visualItemRect(list->item(row)).center());
    m_lastRow = row;
    m_next = (m_next + 1) % m_rows.size();
}

bool ListClicks::followed() const {
    const Form1Controls& ui = m_form.controls();
    return ui.Text7->text() == ui.List1->item(m_lastRow)->text() &&
           ui.Text5->text() == decimalOf(m_form.state().PickedColor);
}

PalettePresses::PalettePresses(const Form1& form)
    : m_form(form) {
    const QRect area = m_form.controls().Picture2->drawingArea()->rect();
    for (int y = kPaletteMargin; y < area.height() - kPaletteMargin; y += kPaletteRowStep)
        for (int x = kPaletteMargin; x < area.width() - kPaletteMargin; x += kPaletteColumnStep)
            m_points.emplace_back(x, y);
}

bool PalettePresses::isReady() const {
    return m_form.controls().Picture2->isVisible() && !m_points.empty();
}

void PalettePresses::operator()() {
    const QPoint point = m_points[m_next];
    clickThroughWindow(m_form.controls().Picture2->drawingArea(), point);
    m_lastPoint = point;
    m_next = (m_next + 1) % m_points.size();
}

bool PalettePresses::followed() const {
    const platform::PictureBox* palette = m_form.controls().Picture2;
    const color::ColorValue picked = palette->pointColor(m_lastPoint);
    return m_form.state().PickedColor == picked && m_form.state().CurrentColor == picked &&
           m_form.controls().Text5->text() == decimalOf(picked);
}

BoxTextStep::BoxTextStep(QLineEdit* box)
    : m_box(box) {}

void BoxTextStep::operator()() {
    static const QString kTexts[] = {QStringLiteral("14184595"), QStringLiteral("14184448")};
    m_box->setText(kTexts[m_odd ? 1 : 0]);
    m_odd = !m_odd;
}

BlankClick::BlankClick(QWidget* blank)
    : m_blank(blank) {}

void BlankClick::operator()() {
    clickThroughWindow(m_blank, m_blank->rect().center());
}
