#pragma once

#include <QWidget>

namespace platform {

// A transparent area with a Click: a press and a release of the left button on it.
// Where areas overlap, the one in front takes the click.
class ClickArea : public QWidget {
    Q_OBJECT

public:
    explicit ClickArea(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
};

} // namespace platform
