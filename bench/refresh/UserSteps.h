#pragma once

#include <QAbstractSlider>
#include <QPoint>
#include <QString>

#include <vector>

class MainWindow;
class QLineEdit;
class QWidget;

// The user steps that the benchmark times, one per call of the step. Each one changes the colour
// on show, so that every call runs a whole refresh. isReady() tells whether the window offers
// what the step needs, followed() whether the readouts followed its last call.

// A single step of the red track bar, as an arrow key makes it: the thumb moves, the track bar
// tells of the move and the readouts follow it. The thumb sweeps from end to end and back.
class TrackBarSweep {
public:
    explicit TrackBarSweep(const MainWindow& form);
    void operator()();
    bool followed() const;

private:
    const MainWindow& m_form;
    QAbstractSlider::SliderAction m_action = QAbstractSlider::SliderSingleStepAdd;
    int m_calls = 0;
    int m_scrolls = 0;
};

// A click through the window on each of the 140 swatch click areas in turn.
class SwatchClicks {
public:
    explicit SwatchClicks(const MainWindow& form);
    bool isReady() const;
    void operator()();
    bool followed() const;

private:
    const MainWindow& m_form;
    int m_next = 1;
    int m_lastNumber = 0;
};

// A click through the window on each entry of the list that is in sight, in turn. The list view
// must be on show.
class ListClicks {
public:
    explicit ListClicks(const MainWindow& form);
    bool isReady() const;
    void operator()();
    bool followed() const;

private:
    const MainWindow& m_form;
    std::vector<int> m_rows;
    std::size_t m_next = 0;
    int m_lastRow = -1;
};

// A press through the window on points spread over the palette, in turn. The palette view must
// be on show.
class PalettePresses {
public:
    explicit PalettePresses(const MainWindow& form);
    bool isReady() const;
    void operator()();
    bool followed() const;

private:
    const MainWindow& m_form;
    std::vector<QPoint> m_points;
    std::size_t m_next = 0;
    QPoint m_lastPoint;
};

// The references: a text set on one line edit, alternating between two colours' decimal texts,
// and a click on a blank window, which nothing handles.
class BoxTextStep {
public:
    explicit BoxTextStep(QLineEdit* box);
    void operator()();

private:
    QLineEdit* m_box;
    bool m_odd = false;
};

class BlankClick {
public:
    explicit BlankClick(QWidget* blank);
    void operator()();

private:
    QWidget* m_blank;
};
