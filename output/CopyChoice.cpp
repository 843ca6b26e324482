#include "CopyChoice.h"

#include <QAbstractButton>
#include <QButtonGroup>

namespace output {

CopyChoice::CopyChoice(QAbstractButton* decimal, QAbstractButton* hex, QAbstractButton* name,
                       QObject* parent)
    : QObject(parent)
    , m_buttons{decimal, hex, name} {
    auto* group = new QButtonGroup(this);
    for (const Readout readout : {Readout::Decimal, Readout::Hex, Readout::Name}) {
        QAbstractButton* button = m_buttons[std::size_t(readout)];
        group->addButton(button);
        connect(button, &QAbstractButton::clicked, this,
                [this, readout] { emit choiceMade(readout); });
    }
}

void CopyChoice::show(Readout readout) {
    m_buttons[std::size_t(readout)]->setChecked(true);
}

} // namespace output
