#pragma once

#include <QCoreApplication>
#include <QString>

// The pickers' texts as a screen reader says them, marked for translation: a translator's
// context, then the Russian text it translates. Code names a text here; it does not spell it.
namespace pickers::texts {

inline constexpr char kContext[] = "Pickers";

// What a screen reader calls the swatch grid, and the palette.
inline constexpr const char* kSwatchGridName = QT_TRANSLATE_NOOP("Pickers", "Образцы цветов");
inline constexpr const char* kPaletteName = QT_TRANSLATE_NOOP("Pickers", "Спектральная палитра");
// A colour that has a name, as a screen reader says it: the name, %1, then the hex code, %2.
inline constexpr const char* kNamedColor = QT_TRANSLATE_NOOP("Pickers", "%1, %2");

// A text of the pickers in the user's language: the Russian one, where no translation is
// installed.
inline QString translated(const char* text) {
    return QCoreApplication::translate(kContext, text);
}

} // namespace pickers::texts
