/*
 * A read-only line edit that shows its text from the start and can tell whether a text would fit
 * in a given font.
 */
#include "TextBox.h"

#include "TextFit.h"

#include <QFontMetricsF>
#include <QStyle>
#include <QStyleOptionFrame>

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
    // setText() leaves the cursor at the end, which would scroll a long text to its tail.
    setCursorPosition(0);
}

bool TextBox::showsWhole(const QString& text, const QFont& font) const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    QRect room = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    room = room.marginsRemoved(textMargins());
    room.adjust(kLineEditInnerMargin, 0, -kLineEditInnerMargin, 0);
    return inkWidth(font, text) <= room.width() && QFontMetricsF(font).height() <= room.height();
}

void TextBox::useWholeWidth() {
    // Negative margins cancel the inner ones: in showsWhole(), 100 pixels of contents grow to 104,
    // then shrink back to 100.
    setTextMargins(-kLineEditInnerMargin, 0, -kLineEditInnerMargin, 0);
    setAlignment(Qt::AlignHCenter);
}

} // namespace platform
