#pragma once

#include <QObject>

class ColorRefresh;
struct Form1Controls;
struct Form1State;

namespace pickers {

// The palette view: a press with any button picks the colour shown under the pointer. The pick
// goes through the track bars: they are set to its levels and read back by Cvet, as a track
// bar move would be. Moving with a button held and releasing do nothing.
class PalettePicker : public QObject {
    Q_OBJECT

public:
    PalettePicker(Form1State& state, ColorRefresh& refresh, const Form1Controls& ui,
                  QObject* parent = nullptr);

    // The press on Picture2, at a point of its drawing area.
    void pick(QPointF point);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Form1State& m_state;
    ColorRefresh& m_refresh;
    const Form1Controls& m_ui;
};

} // namespace pickers
