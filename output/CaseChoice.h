#pragma once

#include "color/ColorText.h"

#include <QObject>

#include <array>

class QAbstractButton;

namespace output {

// The two small push buttons right of the hex box: the upper one chooses upper case for the
// hex code, the lower one lower case. They form a group of their own with exactly one pressed;
// a press on either tells the choice, also when that button was already pressed.
class CaseChoice : public QObject {
    Q_OBJECT

public:
    CaseChoice(QAbstractButton* upperCase, QAbstractButton* lowerCase, QObject* parent = nullptr);

    // Shows a choice without telling of it.
    void show(color::LetterCase letterCase);

signals:
    void caseChosen(color::LetterCase letterCase);

private:
    // In the order of color::LetterCase: upper, then lower.
    std::array<QAbstractButton*, 2> m_buttons;
};

} // namespace output
