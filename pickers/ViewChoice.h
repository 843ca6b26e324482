#pragma once

#include <QObject>

#include <array>

class QAbstractButton;

namespace pickers {

// "цветовой", "текстовый" and "палитра": the three buttons that choose which of the three views
// sharing one place is shown. They form a group of their own with exactly one selected; a click
// on one tells the choice, also when it was already selected.
class ViewChoice : public QObject {
    Q_OBJECT

public:
    enum class View { Swatches, List, Palette };

    ViewChoice(QAbstractButton* swatches, QAbstractButton* list, QAbstractButton* palette,
               QObject* parent = nullptr);

    // Shows a choice without telling of it.
    void show(View view);

signals:
    void viewChosen(View view);

private:
    std::array<QAbstractButton*, 3> m_buttons;
};

} // namespace pickers
