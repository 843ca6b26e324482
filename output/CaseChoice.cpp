#include "CaseChoice.h"

#include <QAbstractButton>
#include <QButtonGroup>

namespace output {

CaseChoice::CaseChoice(QAbstractButton* upperCase, QAbstractButton* lowerCase, QObject* parent)
    : QObject(parent)
    , m_upperCase(upperCase)
    , m_lowerCase(lowerCase) {
    auto* group = new QButtonGroup(this);
    for (QAbstractButton* button : {upperCase, lowerCase}) {
        button->setCheckable(true);
        group->addButton(button);
    }
    // The group has already moved the selection when clicked() comes.
    connect(upperCase, &QAbstractButton::clicked, this,
            [this] { emit caseChosen(color::LetterCase::Upper); });
    connect(lowerCase, &QAbstractButton::clicked, this,
            [this] { emit caseChosen(color::LetterCase::Lower); });
}

void CaseChoice::show(color::LetterCase letterCase) {
    (letterCase == color::LetterCase::Upper ? m_upperCase : m_lowerCase)->setChecked(true);
}

} // namespace output
