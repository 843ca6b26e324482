/*
 * Forwards each call to the application's QClipboard, so the application object must exist first;
 * nothing is cached here.
 */
#include "Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace platform {

void Clipboard::clear() {
    QGuiApplication::clipboard()->clear();
}

void Clipboard::putText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

QString Clipboard::text() const {
    return QGuiApplication::clipboard()->text();
}

} // namespace platform
