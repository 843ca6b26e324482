/*
 * Finds the installed family that a font name is drawn in by asking fontconfig, and loads its
 * configuration ahead on a thread. A name is first looked up among the installed fonts, and only
 * one not found there goes through matching. Both lookups pass a null configuration, meaning the
 * current one, which FcInit() loads.
 */
#include "FontFamily.h"

#include <QByteArray>

#include <fontconfig/fontconfig.h>
#include <memory>

namespace platform {

namespace {

// Turns a C release function into a stateless deleter, so early returns release the handles too.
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
    // FcFontMatch() needs both substitutions made first: the configuration's rules, then defaults
    // for what is still unset.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const Pattern match(FcFontMatch(nullptr, pattern.get(), &result));
    FcChar8* found = nullptr;
    if (match == nullptr || FcPatternGetString(match.get(), FC_FAMILY, 0, &found) != FcResultMatch)
        return {};
    // The string belongs to the match, so it is copied before the match goes.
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

FontConfigurationReadAhead::FontConfigurationReadAhead()
    : m_reading([] { FcInit(); }) {}

} // namespace platform
