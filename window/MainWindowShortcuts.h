#pragma once

#include <QKeyCombination>

namespace shortcuts {

// The key that starts a pick with the strip's eyedropper, as a click on the strip does; the
// strip's tooltip names it. No control of the window takes it, nor do the desktops.
inline constexpr QKeyCombination kEyedropperKey = Qt::CTRL | Qt::SHIFT | Qt::Key_C;

} // namespace shortcuts
