#pragma once

#include <QString>

namespace platform {

// The system clipboard as the copy button uses it, clear it, then put one plain text on it, and
// as a paste reads it.
// On X11 the text is offered as UTF-8, so Cyrillic letters arrive intact. What the clipboard
// holds outlives the program only where a clipboard manager takes it over at exit.
class Clipboard {
public:
    void clear();
    void putText(const QString& text);
    // The plain text the clipboard holds, or nothing where it holds none.
    QString text() const;
};

} // namespace platform
