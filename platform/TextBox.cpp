#include "TextBox.h"

namespace platform {

namespace {
// QLineEdit keeps this many pixels on either side between its frame and its text.
constexpr int kLineEditInnerMargin = 2;
} // namespace

TextBox::TextBox(const QString& text, QWidget* parent)
    : QLineEdit(text, parent) {
    setReadOnly(true);
    setCursorPosition(0);
}

void TextBox::showText(const QString& text) {
    setText(text);
    setCursorPosition(0);
}

void TextBox::useWholeWidth() {
    setTextMargins(-kLineEditInnerMargin, 0, -kLineEditInnerMargin, 0);
    setAlignment(Qt::AlignHCenter);
}

} // namespace platform
