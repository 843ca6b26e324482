#pragma once

#include "Readout.h"

#include <QObject>

#include <array>

class QAbstractButton;
class QLineEdit;

namespace output {

// Puts the text on the system clipboard as the one thing it holds: the clipboard is cleared
// first, then given the text as plain text. On X11 Qt offers it as UTF-8, so Cyrillic letters
// arrive intact. What the clipboard holds outlives the program only where a clipboard manager
// takes it over at exit.
void putOnClipboard(const QString& text);

// "Копировать": puts the chosen readout on the system clipboard, exactly as its box shows it at
// the moment of the press.
class ClipboardCopy : public QObject {
    Q_OBJECT

public:
    // The boxes of the three readouts, in the order of Readout.
    using ReadoutBoxes = std::array<const QLineEdit*, 3>;

    // The hex code is chosen until the user chooses another readout.
    ClipboardCopy(QAbstractButton* copyButton, ReadoutBoxes boxes, QObject* parent = nullptr);

    Readout choice() const { return m_choice; }
    void setChoice(Readout readout) { m_choice = readout; }

private:
    void copy();

    ReadoutBoxes m_boxes;
    Readout m_choice = Readout::Hex;
};

} // namespace output
