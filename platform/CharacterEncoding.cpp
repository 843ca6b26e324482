#include "CharacterEncoding.h"

#include <QByteArray>
#include <QtGlobal>

#include <clocale>

namespace platform {

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
namespace {

// Locale names carry their character set after a dot: "ru_RU.UTF-8", "C.utf8", "de_DE.ISO-8859-1".
bool namesUtf8(const char* locale) {
    const QByteArray name = QByteArray(locale).toLower();
    return name.contains(".utf-8") || name.contains(".utf8");
}

} // namespace

void useUtf8CharacterEncoding() {
    const char* current = std::setlocale(LC_CTYPE, nullptr);
    if (current == nullptr || !namesUtf8(current))
        std::setlocale(LC_CTYPE, "C.UTF-8");
}

bool environmentLocaleIsUtf8() {
    const QByteArray before = std::setlocale(LC_CTYPE, nullptr);
    const char* named = std::setlocale(LC_CTYPE, "");
    const bool utf8 = named != nullptr && namesUtf8(named);
    std::setlocale(LC_CTYPE, before.constData());
    return utf8;
}
#else
// Windows and macOS name their windows in Unicode, and their terminals show it.
void useUtf8CharacterEncoding() {}

bool environmentLocaleIsUtf8() {
    return true;
}
#endif

} // namespace platform
