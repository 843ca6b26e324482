/*
 * Carries a colour from the state record to the main window's controls, or from the track bars
 * into the record. Cvet starts from the track bars and LabelTextCvetPredvar from PickedColor; both
 * set the levels and CurrentColor. Cvet goes on to LabelTextCvet for the other readouts, while
 * LabelTextCvetPredvar stops short of them.
 */
#include "ColorRefresh.h"

#include "Form1Controls.h"
#include "Form1State.h"
#include "color/ColorNameTable.h"
#include "platform/PictureBox.h"
#include "platform/TextBox.h"
#include "platform/TrackBar.h"

#include <QPushButton>

namespace {

QString fromAscii(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString decimalOf(std::int32_t number) {
    return fromAscii(color::decimalText(number));
}

} // namespace

// Both are kept by reference, so the record and the controls must outlive this object.
ColorRefresh::ColorRefresh(Form1State& state, const Form1Controls& ui)
    : m_state(state)
    , m_ui(ui) {}

void ColorRefresh::LabelTextCvetPredvar() {
    takeLevelsOf(m_state.PickedColor);
    showLevels();
    moveTrackBarsToLevels();
    // LastColor is left alone here, so the next refreshColorName still notices that the colour has
    // changed.
    m_state.CurrentColor = m_state.PickedColor;
}

void ColorRefresh::LabelTextCvet() {
    paintStrip();
    // The hex steps depend on their order: the pairs feed HexCode, and HexCode feeds Text6.
    storeHexPairs();
    buildHexCode();
    showHexCode();
    showDecimal();
    refreshColorName();
}

void ColorRefresh::Cvet() {
    m_state.RedLevel = static_cast<color::ColorLevel>(m_ui.Slider1->position());
    m_state.GreenLevel = static_cast<color::ColorLevel>(m_ui.Slider2->position());
    m_state.BlueLevel = static_cast<color::ColorLevel>(m_ui.Slider3->position());
    showLevels();
    // Must come before LabelTextCvet: the strip, the decimal value and the name are taken from
    // CurrentColor, not from the levels.
    m_state.CurrentColor = color::compose(m_state.RedLevel, m_state.GreenLevel, m_state.BlueLevel);
    LabelTextCvet();
}

void ColorRefresh::takeLevelsOf(color::ColorValue value) {
    m_state.RedLevel = color::GetRed(value);
    m_state.GreenLevel = color::GetGreen(value);
    m_state.BlueLevel = color::GetBlue(value);
}

void ColorRefresh::showLevels() {
    m_ui.Text1->showText(decimalOf(m_state.RedLevel));
    m_ui.Text2->showText(decimalOf(m_state.GreenLevel));
    m_ui.Text3->showText(decimalOf(m_state.BlueLevel));
}

void ColorRefresh::moveTrackBarsToLevels() {
    m_ui.Slider1->setPosition(m_state.RedLevel);
    m_ui.Slider2->setPosition(m_state.GreenLevel);
    m_ui.Slider3->setPosition(m_state.BlueLevel);
}

void ColorRefresh::paintStrip() {
    m_ui.Picture1->setBackgroundColor(m_state.CurrentColor);
}

void ColorRefresh::storeHexPairs() {
    m_state.HexRed = fromAscii(color::hexPair(m_state.RedLevel));
    m_state.HexGreen = fromAscii(color::hexPair(m_state.GreenLevel));
    m_state.HexBlue = fromAscii(color::hexPair(m_state.BlueLevel));
}

void ColorRefresh::buildHexCode() {
    // Works from the stored pairs, so a change of letter case needs no new storeHexPairs, but a
    // change of levels does.
    m_state.HexCode =
        fromAscii(color::hexCode(m_state.HexRed.toStdString(), m_state.HexGreen.toStdString(),
                                 m_state.HexBlue.toStdString(), chosenCase()));
}

void ColorRefresh::showHexCode() {
    m_ui.Text6->showText(m_state.HexCode);
}

void ColorRefresh::showDecimal() {
    m_ui.Text5->showText(decimalOf(m_state.CurrentColor));
}

color::LetterCase ColorRefresh::chosenCase() const {
    return m_ui.Option7->isChecked() ? color::LetterCase::Upper : color::LetterCase::Lower;
}

void ColorRefresh::refreshColorName() {
    // A name survives only a refresh of the same colour, so an earlier name never stays on a
    // colour that has none.
    if (m_state.LastColor != m_state.CurrentColor)
        m_state.ColorName.clear();
    m_state.LastColor = m_state.CurrentColor;
    // Where the table has no entry, a name already held for this same colour stays and is shown;
    // after a change of colour Text7 comes out empty.
    if (const color::NamedColor* named = color::findNamedColor(m_state.CurrentColor))
        m_state.ColorName =
            QString::fromUtf8(named->name.data(), static_cast<qsizetype>(named->name.size()));
    m_ui.Text7->showText(m_state.ColorName);
}
