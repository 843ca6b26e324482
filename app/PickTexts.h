#pragma once

#include <QtGlobal>

// What a pick from the command line says on the error stream, after the program's name and a
// colon, marked for translation.
namespace pick_texts {

inline constexpr char kContext[] = "Pick";

inline constexpr const char* kNoPortal = QT_TRANSLATE_NOOP(
    "Pick", "the screen cannot be read here, and the desktop portal's colour picker is not "
            "available: no portal answers on the session bus, or it answered with an error");
inline constexpr const char* kPortalLost =
    QT_TRANSLATE_NOOP("Pick", "the desktop portal went away before it gave a colour");
inline constexpr const char* kKeyboardHeld =
    QT_TRANSLATE_NOOP("Pick", "the keyboard is held by another program, so the keys could not aim");
inline constexpr const char* kNotCopied = QT_TRANSLATE_NOOP(
    "Pick", "the colour could not be put on the clipboard: no process could keep it there");

} // namespace pick_texts
