#pragma once

#include <QObject>

struct Form1Controls;

namespace pickers {

// "цветовой", "текстовый" and "палитра": each shows its own view of the three that share one
// place and hides the other two. Switching touches no colour, readout or list selection.
class DisplayModeSwitch : public QObject {
    Q_OBJECT

public:
    explicit DisplayModeSwitch(const Form1Controls& ui, QObject* parent = nullptr);

private:
    enum class View { Palette, Swatches, List };
    void show(View view);

    const Form1Controls& m_ui;
};

} // namespace pickers
