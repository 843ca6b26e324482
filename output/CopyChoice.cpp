/*
 * Puts three buttons in an exclusive group, with each Readout value as the button's id, so
 * idClicked's number casts straight back.
 */
#include "CopyChoice.h"

#include "Readout.h"

#include <QButtonGroup>

namespace output {

QButtonGroup* makeCopyChoice(QAbstractButton* decimal, QAbstractButton* hex, QAbstractButton* name,
                             QObject* parent) {
    auto* group = new QButtonGroup(parent);
    group->addButton(decimal, int(Readout::Decimal));
    group->addButton(hex, int(Readout::Hex));
    group->addButton(name, int(Readout::Name));
    return group;
}

} // namespace output
