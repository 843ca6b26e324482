#include "CaseChoice.h"

#include "platform/ButtonChoice.h"

#include <QAbstractButton>

namespace output {

CaseChoice::CaseChoice(QAbstractButton* upperCase, QAbstractButton* lowerCase, QObject* parent)
    : QObject(parent)
    , m_buttons{upperCase, lowerCase} {
    platform::makeButtonChoice(
        this, m_buttons, [this](std::size_t place) { emit caseChosen(color::LetterCase(place)); });
}

void CaseChoice::show(color::LetterCase letterCase) {
    m_buttons[std::size_t(letterCase)]->setChecked(true);
}

} // namespace output
