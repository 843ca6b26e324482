/*
 * Keeps the current colour in m_shown and writes it out to the window's controls. A colour comes
 * either from the track bars, whose positions are composed into a value, or as a ready value that
 * then moves them. showLevels(), paintStrip(), showHexCode() and showDecimal() read m_shown, so it
 * must be set before they run.
 */
#include "ColorReadouts.h"

#include "ColorStrip.h"
#include "LevelSlider.h"
#include "color/ColorNameTable.h"
#include "output/ReadoutBox.h"

namespace {

QString decimalOf(std::int32_t number) {
    return QString::fromLatin1(color::decimalText(number));
}

} // namespace

// Only the reference is kept: MainWindow fills in the control pointers later, so none may be
// dereferenced here.
ColorReadouts::ColorReadouts(const MainWindowControls& ui)
    : m_ui(ui) {}

void ColorReadouts::applyTrackBars() {
    // movedByUser() arrives before the slider commits its move, so value() would still give the
    // old level here.
    m_shown.value =
        color::compose(static_cast<color::ColorLevel>(m_ui.redTrackBar->sliderPosition()),
                       static_cast<color::ColorLevel>(m_ui.greenTrackBar->sliderPosition()),
                       static_cast<color::ColorLevel>(m_ui.blueTrackBar->sliderPosition()));
    showLevels();
    refreshReadouts();
}

void ColorReadouts::showPick(color::ColorValue value) {
    loadPickedColor(value);
    refreshReadouts();
}

void ColorReadouts::showPickThroughTrackBars(color::ColorValue value) {
    setTrackBars(value);
    applyTrackBars();
}

void ColorReadouts::showListPick(color::ColorValue value, const QString& text) {
    // refreshReadouts() is not used, since it would look the name up by value and replace the
    // entry's text.
    loadPickedColor(value);
    paintStrip();
    showDecimal();
    showHexCode();
    m_ui.nameBox->showText(text);
}

void ColorReadouts::setLetterCase(color::LetterCase letterCase) {
    // Stored as well, so colours shown later are written in this case too.
    m_shown.letterCase = letterCase;
    showHexCode();
}

QString ColorReadouts::chosenText() const {
    switch (m_shown.copyChoice) {
    case output::Readout::Decimal:
        return m_ui.decimalBox->text();
    case output::Readout::Hex:
        return m_ui.hexBox->text();
    case output::Readout::Name:
        return m_ui.nameBox->text();
    }
    return {};
}

void ColorReadouts::loadPickedColor(color::ColorValue value) {
    m_shown.value = value;
    showLevels();
    setTrackBars(value);
}

void ColorReadouts::refreshReadouts() {
    paintStrip();
    showHexCode();
    showDecimal();
    // A null result empties the box, so the previous colour's name does not linger.
    const color::NamedColor* named = color::findNamedColor(m_shown.value);
    m_ui.nameBox->showText(named == nullptr ? QString() : QString::fromUtf8(named->name));
}

void ColorReadouts::setTrackBars(color::ColorValue value) {
    m_ui.redTrackBar->setValue(color::redOf(value));
    m_ui.greenTrackBar->setValue(color::greenOf(value));
    m_ui.blueTrackBar->setValue(color::blueOf(value));
}

void ColorReadouts::showLevels() {
    m_ui.redLevelBox->showText(decimalOf(color::redOf(m_shown.value)));
    m_ui.greenLevelBox->showText(decimalOf(color::greenOf(m_shown.value)));
    m_ui.blueLevelBox->showText(decimalOf(color::blueOf(m_shown.value)));
}

void ColorReadouts::paintStrip() {
    m_ui.colorStrip->setColor(m_shown.value);
}

void ColorReadouts::showHexCode() {
    m_ui.hexBox->showText(QString::fromLatin1(color::hexCode(m_shown.value, m_shown.letterCase)));
}

void ColorReadouts::showDecimal() {
    m_ui.decimalBox->showText(decimalOf(m_shown.value));
}
