#include "ClipboardCopy.h"

#include "app/Form1Controls.h"
#include "app/Form1State.h"
#include "platform/TextBox.h"

#include <QPushButton>
#include <QRadioButton>

namespace output {

ClipboardCopy::ClipboardCopy(Form1State& state, const Form1Controls& ui, QObject* parent)
    : QObject(parent)
    , m_state(state)
    , m_ui(ui) {
    connect(m_ui.Command2, &QPushButton::clicked, this, &ClipboardCopy::copy);
}

void ClipboardCopy::copy() {
    // Each choice is tested on its own; the group keeps exactly one of them selected.
    if (m_ui.Option1->isChecked())
        m_state.ClipText = m_ui.Text5->text();
    if (m_ui.Option2->isChecked())
        m_state.ClipText = m_ui.Text6->text();
    if (m_ui.Option3->isChecked())
        m_state.ClipText = m_ui.Text7->text();
    m_clipboard.clear();
    m_clipboard.putText(m_state.ClipText);
}

} // namespace output
