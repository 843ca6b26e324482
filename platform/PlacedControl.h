#pragma once

#include "Twips.h"

#include <QString>
#include <QWidget>

namespace platform {

// Puts a new control at its place in its container, given in twips, under its object name, with
// its tooltip.
template <typename Control>
Control* placed(Control* control, const QString& name, twips::Place place,
                const QString& toolTip = {}) {
    control->setObjectName(name);
    control->setGeometry(twips::toPixels(place));
    control->setToolTip(toolTip);
    return control;
}

} // namespace platform
