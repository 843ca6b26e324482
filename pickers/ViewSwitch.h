#pragma once

#include <QObject>

#include <array>

class QAbstractButton;
class QWidget;

namespace pickers {

// "цветовой", "текстовый" and "палитра": each shows its own view of the three that share one
// place and hides the other two. Switching touches no colour, readout or list selection, and a
// view keeps what it holds while hidden.
class ViewSwitch : public QObject {
    Q_OBJECT

public:
    enum class View { Swatches, List, Palette };

    struct Choice {
        QAbstractButton* button;
        QWidget* view;
    };

    // The views in the order of their buttons: swatches, list, palette. The swatches show first.
    ViewSwitch(Choice swatches, Choice list, Choice palette, QObject* parent = nullptr);

private:
    void show(View view);

    std::array<Choice, 3> m_choices;
};

} // namespace pickers
