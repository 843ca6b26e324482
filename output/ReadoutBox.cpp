/*
 * A read-only line edit that shows a text from its start and can measure whether a text would fit
 * in a given font.
 */
#include "ReadoutBox.h"

#include "platform/TextFit.h"

#include <QFontMetricsF>
#include <QStyle>
#include <QStyleOptionFrame>

namespace output {

namespace {
// QLineEdit keeps this many pixels on either side between its frame and its text.
constexpr int kLineEditInnerMargin = 2;
} // namespace

ReadoutBox::ReadoutBox(QWidget* parent)
    : QLineEdit(parent) {
    setReadOnly(true);
}

void ReadoutBox::showText(const QString& text) {
    setText(text);
    // setText() leaves the cursor at the end, which would scroll a long text's beginning out of
    // view.
    setCursorPosition(0);
}

bool ReadoutBox::showsWhole(const QString& text, const QFont& font) const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    QRect room = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    // After useWholeWidth() the margins are -2, so contents 100 wide grow to 104 here and the next
    // step brings them back to 100.
    room = room.marginsRemoved(textMargins());
    room.adjust(kLineEditInnerMargin, 0, -kLineEditInnerMargin, 0);
    return platform::inkWidth(font, text) <= room.width() &&
           QFontMetricsF(font).height() <= room.height();
}

void ReadoutBox::useWholeWidth() {
    setTextMargins(-kLineEditInnerMargin, 0, -kLineEditInnerMargin, 0);
    setAlignment(Qt::AlignHCenter);
}

} // namespace output
