/*
 * Turns a button's click into a clipboard write, asking a callback for the text at each click
 * instead of storing it.
 */
#include "ClipboardCopy.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>

namespace output {

void putOnClipboard(const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}

ClipboardCopy::ClipboardCopy(QAbstractButton* copyButton, std::function<QString()> chosenText,
                             QObject* parent)
    : QObject(parent)
    , m_chosenText(std::move(chosenText)) {
    // With this object as receiver, Qt drops the connection when either end is destroyed.
    connect(copyButton, &QAbstractButton::clicked, this, &ClipboardCopy::copy);
}

void ClipboardCopy::copy() {
    putOnClipboard(m_chosenText());
}

} // namespace output
