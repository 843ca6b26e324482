#pragma once

#include <QString>

namespace platform {

// The system clipboard as the copy button uses it: clear it, then put one plain text on it.
// On X11 the text is offered as UTF-8, so Cyrillic letters arrive intact. What the clipboard
// holds outlives the program only where a clipboard manager takes it over at exit.
class Clipboard {
public:
    void clear();
    void putText(const QString& text);
};

} // namespace platform
