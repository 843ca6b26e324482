#include "ClipboardCopy.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>

namespace output {

ClipboardCopy::ClipboardCopy(QAbstractButton* copyButton, std::function<QString()> chosenText,
                             QObject* parent)
    : QObject(parent)
    , m_chosenText(std::move(chosenText)) {
    connect(copyButton, &QAbstractButton::clicked, this, &ClipboardCopy::copy);
}

void ClipboardCopy::copy() {
    const QString text = m_chosenText();
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}

} // namespace output
