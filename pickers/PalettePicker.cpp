#include "PalettePicker.h"

#include "PaletteCursor.h"
#include "PaletteImage.h"
#include "app/ColorRefresh.h"
#include "app/Form1Controls.h"
#include "app/Form1State.h"
#include "platform/PictureBox.h"
#include "platform/TrackBar.h"

#include <QEvent>

namespace pickers {

PalettePicker::PalettePicker(Form1State& state, ColorRefresh& refresh, const Form1Controls& ui,
                             QObject* parent)
    : QObject(parent)
    , m_state(state)
    , m_refresh(refresh)
    , m_ui(ui) {
    // The palette is hidden at start; its picture and cursor are made when it is first shown.
    m_ui.Picture2->installEventFilter(this);
    connect(m_ui.Picture2, &platform::PictureBox::pressed, this, &PalettePicker::pick);
}

void PalettePicker::pick(QPointF point) {
    m_state.PickedColor = m_ui.Picture2->pointColor(point);
    m_ui.Slider1->setPosition(color::GetRed(m_state.PickedColor));
    m_ui.Slider2->setPosition(color::GetGreen(m_state.PickedColor));
    m_ui.Slider3->setPosition(color::GetBlue(m_state.PickedColor));
    m_refresh.Cvet();
}

bool PalettePicker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_ui.Picture2 && event->type() == QEvent::Show &&
        m_ui.Picture2->picture().isNull()) {
        m_ui.Picture2->setPicture(makePaletteImage());
        m_ui.Picture2->setCursor(makePaletteCursor());
    }
    return QObject::eventFilter(watched, event);
}

} // namespace pickers
