#pragma once

#include <QUrl>

class QWidget;

namespace about {

// Tells the user, in a small message that blocks no window, that an address could not be
// opened, and shows the address as text to select and copy. The message belongs to the window
// given (it goes when that window goes) and is deleted when the user closes it.
void showOpenFailureNotice(QWidget* window, const QUrl& address);

} // namespace about
