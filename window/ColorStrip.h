#pragma once

#include "color/ColorValue.h"

#include <QWidget>

// The strip along the bottom of the main window, all in one colour: the colour on show, or
// the one under the pointer while the eyedropper picks.
class ColorStrip : public QWidget {
    Q_OBJECT

public:
    explicit ColorStrip(QWidget* parent = nullptr);

    void setColor(color::ColorValue value);
    color::ColorValue color() const { return m_color; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    color::ColorValue m_color = color::kWhite;
};
