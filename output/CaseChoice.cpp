/*
 * Puts two buttons in an exclusive group, with each LetterCase value as the button's id, so
 * idClicked's number casts straight back.
 */
#include "CaseChoice.h"

#include "color/ColorText.h"

#include <QButtonGroup>

namespace output {

QButtonGroup* makeCaseChoice(QAbstractButton* upperCase, QAbstractButton* lowerCase,
                             QObject* parent) {
    auto* group = new QButtonGroup(parent);
    group->addButton(upperCase, int(color::LetterCase::Upper));
    group->addButton(lowerCase, int(color::LetterCase::Lower));
    return group;
}

} // namespace output
