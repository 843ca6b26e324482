#include "FontFamily.h"

#include <QByteArray>

#include <clocale>
#include <fontconfig/fontconfig.h>
#include <memory>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

namespace {

template <auto destroy>
struct Destroyer {
    template <typename T>
    void operator()(T* object) const {
        destroy(object);
    }
};
using Pattern = std::unique_ptr<FcPattern, Destroyer<FcPatternDestroy>>;
using ObjectSet = std::unique_ptr<FcObjectSet, Destroyer<FcObjectSetDestroy>>;
using FontSet = std::unique_ptr<FcFontSet, Destroyer<FcFontSetDestroy>>;

const FcChar8* asFc(const QByteArray& text) {
    return reinterpret_cast<const FcChar8*>(text.constData());
}

bool isInstalled(const QByteArray& family) {
    const Pattern pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, asFc(family));
    const ObjectSet properties(FcObjectSetBuild(FC_FAMILY, nullptr));
    const FontSet fonts(FcFontList(nullptr, pattern.get(), properties.get()));
    return fonts != nullptr && fonts->nfont > 0;
}

// The family of the font that best stands in for the name, asked as Qt asks for its stand-ins:
// upright, with the desktop's substitutions and language.
QString standIn(const QByteArray& family) {
    const Pattern pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, asFc(family));
    FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const Pattern match(FcFontMatch(nullptr, pattern.get(), &result));
    FcChar8* found = nullptr;
    if (match == nullptr || FcPatternGetString(match.get(), FC_FAMILY, 0, &found) != FcResultMatch)
        return {};
    return QString::fromUtf8(reinterpret_cast<const char*>(found));
}

} // namespace

QString drawnFamily(const QString& family) {
    const QByteArray name = family.toUtf8();
    if (family.isEmpty() || isInstalled(name))
        return family;
    const QString standing = standIn(name);
    return standing.isEmpty() ? family : standing;
}

FontConfigurationReadAhead::FontConfigurationReadAhead() {
#if defined(__GLIBC__)
    // Every thread allocates from the one heap, so that what the reading frees serves the rest of
    // the start, rather than staying with a thread that has ended: a fifth of a mebibyte less at
    // the peak. The program's few other threads allocate little.
    mallopt(M_ARENA_MAX, 1);
#endif
    // The locale the application object sets, set before the reading starts, so that the numbers
    // in the configuration are read in the one locale throughout. The environment, which the
    // reading takes in as it begins, the application object changes only once connected to the
    // display, when it takes the launcher's startup notification from it.
    std::setlocale(LC_ALL, "");
    m_reading = std::thread([] { FcInit(); });
}

} // namespace platform
