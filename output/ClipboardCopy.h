#pragma once

#include <QObject>

#include <functional>

class QAbstractButton;

namespace output {

// Puts the text on the system clipboard as the one thing it holds: the clipboard is cleared
// first, then given the text as plain text. On X11 Qt offers it as UTF-8, so Cyrillic letters
// arrive intact. What the clipboard holds outlives the program only where a clipboard manager
// takes it over at exit.
void putOnClipboard(const QString& text);

// "Копировать": puts the chosen readout on the system clipboard, exactly as its box shows it.
class ClipboardCopy : public QObject {
    Q_OBJECT

public:
    // chosenText gives the text of the readout chosen at the moment of the press.
    ClipboardCopy(QAbstractButton* copyButton, std::function<QString()> chosenText,
                  QObject* parent = nullptr);

private:
    void copy();

    std::function<QString()> m_chosenText;
};

} // namespace output
