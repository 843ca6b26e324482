/*
 * A press of the button runs copy(), which reads the chosen box's text at that moment and hands it
 * to putOnClipboard.
 */
#include "ClipboardCopy.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

namespace output {

void putOnClipboard(const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}

ClipboardCopy::ClipboardCopy(QAbstractButton* copyButton, ReadoutBoxes boxes, QObject* parent)
    : QObject(parent)
    , m_boxes(boxes) {
    connect(copyButton, &QAbstractButton::clicked, this, &ClipboardCopy::copy);
}

void ClipboardCopy::copy() {
    // The enum's value is the index, so the boxes must stay in Readout's order.
    putOnClipboard(m_boxes[std::size_t(m_choice)]->text());
}

} // namespace output
