#pragma once

#include <QString>
#include <QWidget>

namespace about {

// Puts a new control at its place in its container, under its name, with its tooltip.
template <typename Control>
Control* placed(Control* control, const char* name, QRect rect, const QString& toolTip = {}) {
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(rect);
    control->setToolTip(toolTip);
    return control;
}

} // namespace about
