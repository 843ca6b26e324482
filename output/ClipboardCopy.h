#pragma once

#include "platform/Clipboard.h"

#include <QObject>

struct Form1Controls;
struct Form1State;

namespace output {

// "Копировать": puts the readout chosen by Option1, Option2 or Option3 (the decimal value, the
// hex code or the name) on the clipboard, exactly as its box shows it.
class ClipboardCopy : public QObject {
    Q_OBJECT

public:
    ClipboardCopy(Form1State& state, const Form1Controls& ui, QObject* parent = nullptr);

private:
    void copy();

    Form1State& m_state;
    const Form1Controls& m_ui;
    platform::Clipboard m_clipboard;
};

} // namespace output
