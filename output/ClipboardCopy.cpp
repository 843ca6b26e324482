#include "ClipboardCopy.h"

#include <QAbstractButton>

namespace output {

ClipboardCopy::ClipboardCopy(QAbstractButton* copyButton, std::function<QString()> chosenText,
                             QObject* parent)
    : QObject(parent)
    , m_chosenText(std::move(chosenText)) {
    connect(copyButton, &QAbstractButton::clicked, this, &ClipboardCopy::copy);
}

void ClipboardCopy::copy() {
    const QString text = m_chosenText();
    m_clipboard.clear();
    m_clipboard.putText(text);
}

} // namespace output
