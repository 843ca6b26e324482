#pragma once

#include "platform/Clipboard.h"

#include <QObject>

#include <functional>

class QAbstractButton;

namespace output {

// "Копировать": puts the chosen readout on the clipboard, exactly as its box shows it. The
// clipboard is cleared first, so that it holds that one plain text and nothing else.
class ClipboardCopy : public QObject {
    Q_OBJECT

public:
    // chosenText gives the text of the readout chosen at the moment of the press.
    ClipboardCopy(QAbstractButton* copyButton, std::function<QString()> chosenText,
                  QObject* parent = nullptr);

private:
    void copy();

    std::function<QString()> m_chosenText;
    platform::Clipboard m_clipboard;
};

} // namespace output
