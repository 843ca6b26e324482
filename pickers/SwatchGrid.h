#pragma once

#include <QObject>

class ColorRefresh;
struct Form1State;

namespace platform {
class PictureBox;
}

namespace pickers {

// The swatch view: the swatch bitmap in its picture box, with 140 transparent click areas,
// Label1 to Label140, over the cells. A click picks the area's colour.
class SwatchGrid : public QObject {
    Q_OBJECT

public:
    SwatchGrid(Form1State& state, ColorRefresh& refresh, platform::PictureBox* picture,
               QObject* parent = nullptr);

    // The Click of Label<number>.
    void pick(int number);

private:
    Form1State& m_state;
    ColorRefresh& m_refresh;
};

} // namespace pickers
