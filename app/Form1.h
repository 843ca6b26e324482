#pragma once

#include "ColorRefresh.h"
#include "Form1Controls.h"
#include "Form1State.h"
#include "WindowDrag.h"

#include <QWidget>

// The main window: border-less, fixed in size, centred on the screen at start. It owns the
// state record and the refresh routines and wires each control to the code that handles it.
namespace about {
class AboutBox;
}

class Form1 : public QWidget {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    const Form1State& state() const { return m_state; }
    const Form1Controls& controls() const { return m_ui; }
    about::AboutBox& aboutBox() { return *m_about; }

protected:
    // Presses, moves and releases on the bare surface; those over a control stay with it.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Brings every readout into line with the start positions of the track bars.
    void Load();
    void centreOnScreen();

    Form1State m_state;
    Form1Controls m_ui;
    ColorRefresh m_refresh{m_state, m_ui};
    WindowDrag m_drag{m_state, *this};
    about::AboutBox* m_about = nullptr;
};
