#pragma once

#include "Readout.h"

#include <QObject>

#include <array>

class QAbstractButton;

namespace output {

// The three small circles left of the decimal, hex and name boxes: which readout the copy
// takes. They form a group of their own with exactly one selected; a click on one tells the
// choice.
class CopyChoice : public QObject {
    Q_OBJECT

public:
    CopyChoice(QAbstractButton* decimal, QAbstractButton* hex, QAbstractButton* name,
               QObject* parent = nullptr);

    // Shows a choice without telling of it.
    void show(Readout readout);

signals:
    void choiceMade(Readout readout);

private:
    std::array<QAbstractButton*, 3> m_buttons;
};

} // namespace output
