/*
 * Stores the colour and its name or letter case before emitting changed(), since directly
 * connected slots read them back during the emit.
 */
#include "ShownColor.h"

#include "color/ColorNameTable.h"

ShownColor::ShownColor(QObject* parent)
    : QObject(parent) {}

void ShownColor::show(color::ColorValue value, Road road) {
    m_value = value;
    const color::NamedColor* named = color::findNamedColor(value);
    // Without a match the previous colour's name is cleared.
    m_name = named == nullptr ? QString() : QString::fromUtf8(named->name);
    emit changed(road);
}

void ShownColor::showListEntry(color::ColorValue value, const QString& text) {
    m_value = value;
    m_name = text;
    emit changed(Road::ListEntry);
}

void ShownColor::setLetterCase(color::LetterCase letterCase) {
    m_letterCase = letterCase;
    emit changed(Road::LetterCase);
}
