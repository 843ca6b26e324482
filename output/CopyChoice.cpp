#include "CopyChoice.h"

#include "platform/ButtonChoice.h"

#include <QAbstractButton>

namespace output {

CopyChoice::CopyChoice(QAbstractButton* decimal, QAbstractButton* hex, QAbstractButton* name,
                       QObject* parent)
    : QObject(parent)
    , m_buttons{decimal, hex, name} {
    platform::makeButtonChoice(this, m_buttons,
                               [this](std::size_t place) { emit choiceMade(Readout(place)); });
}

void CopyChoice::show(Readout readout) {
    m_buttons[std::size_t(readout)]->setChecked(true);
}

} // namespace output
