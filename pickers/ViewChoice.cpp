#include "ViewChoice.h"

#include "platform/ButtonChoice.h"

#include <QAbstractButton>

namespace pickers {

ViewChoice::ViewChoice(QAbstractButton* swatches, QAbstractButton* list, QAbstractButton* palette,
                       QObject* parent)
    : QObject(parent)
    , m_buttons{swatches, list, palette} {
    platform::makeButtonChoice(this, m_buttons,
                               [this](std::size_t place) { emit viewChosen(View(place)); });
}

void ViewChoice::show(View view) {
    m_buttons[std::size_t(view)]->setChecked(true);
}

} // namespace pickers
