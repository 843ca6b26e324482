/*
 * Reads a colour off the three track bars and writes the colour on show out to the window's
 * controls. refresh() picks the controls and their order by the road the colour came by, but takes
 * the values from the ShownColor it refers to, which must hold the new colour before the call.
 */
#include "ColorReadouts.h"

#include "ColorStrip.h"
#include "LevelSlider.h"
#include "output/ReadoutBox.h"

namespace {

QString decimalOf(std::int32_t number) {
    return QString::fromLatin1(color::decimalText(number));
}

// Reads sliderPosition() because value() lags during movedByUser: on a right arrow from 147 the
// position is 148, the value still 147.
color::ColorLevel levelOf(const LevelSlider* bar) {
    return static_cast<color::ColorLevel>(bar->sliderPosition());
}

} // namespace

ColorReadouts::ColorReadouts(const MainWindowControls& ui, const ShownColor& shown)
    : m_ui(ui)
    , m_shown(shown) {}

color::ColorValue ColorReadouts::trackBarsColor() const {
    return color::compose(levelOf(m_ui.redTrackBar), levelOf(m_ui.greenTrackBar),
                          levelOf(m_ui.blueTrackBar));
}

void ColorReadouts::refresh(ShownColor::Road road) {
    using Road = ShownColor::Road;
    if (road == Road::LetterCase) {
        showHexCode();
        return;
    }
    showLevels();
    // On the TrackBars road the colour was composed from the bars, so they already stand at its
    // levels.
    if (road != Road::TrackBars)
        setTrackBars();
    m_ui.colorStrip->setColor(m_shown.value());
    if (road == Road::ListEntry) {
        showDecimal();
        showHexCode();
    } else {
        showHexCode();
        showDecimal();
    }
    m_ui.nameBox->showText(m_shown.name());
}

void ColorReadouts::setTrackBars() {
    m_ui.redTrackBar->setValue(color::redOf(m_shown.value()));
    m_ui.greenTrackBar->setValue(color::greenOf(m_shown.value()));
    m_ui.blueTrackBar->setValue(color::blueOf(m_shown.value()));
}

void ColorReadouts::showLevels() {
    m_ui.redLevelBox->showText(decimalOf(color::redOf(m_shown.value())));
    m_ui.greenLevelBox->showText(decimalOf(color::greenOf(m_shown.value())));
    m_ui.blueLevelBox->showText(decimalOf(color::blueOf(m_shown.value())));
}

void ColorReadouts::showHexCode() {
    m_ui.hexBox->showText(
        QString::fromLatin1(color::hexCode(m_shown.value(), m_shown.letterCase())));
}

void ColorReadouts::showDecimal() {
    m_ui.decimalBox->showText(decimalOf(m_shown.value()));
}
