#pragma once

#include <QString>

class QWidget;

namespace platform {

// A short note over a widget, in the look of a tooltip, that blocks nothing and goes by itself
// after a few seconds or at the next click: what the program says when a gesture could not do
// what was asked.
void showNote(QWidget* over, const QString& text);

} // namespace platform
