/*
 * Borrows Qt's tooltip, placed from the widget's centre; an empty text hides the one showing
 * instead.
 */
#include "Note.h"

#include <QToolTip>
#include <QWidget>

namespace platform {

namespace {
constexpr int kNoteMilliseconds = 4000;
} // namespace

void showNote(QWidget* over, const QString& text) {
    QToolTip::showText(over->mapToGlobal(over->rect().center()), text, over, {}, kNoteMilliseconds);
}

} // namespace platform
