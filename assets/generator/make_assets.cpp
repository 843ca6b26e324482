// make_assets <assets-folder>
//
// Draws the program icon and the about box's photograph and writes them into the assets folder
// given: icons/tonarik-<size>.png for every icon size, and photo.jpg. The committed files are
// its output; run it after changing the drawings, then rebuild so that the resources take the
// new files in:
//
//     cmake --build --preset default --target tonarik_make_assets
//     build/default/assets/tonarik_make_assets assets
//
// The drawing is fixed (no fonts, no clock, no randomness), so another run writes the same
// PNG bytes with the same Qt and zlib.
#include "IconArt.h"
#include "PortraitArt.h"
#include "assets/Assets.h"

#include <QCoreApplication>
#include <QDir>
#include <QImageWriter>

#include <cstdio>

namespace {

constexpr int kPhotographQuality = 90;

bool write(const QImage& image, const QString& path, const char* format, int quality = -1) {
    QImageWriter writer(path, format);
    writer.setQuality(quality);
    if (writer.write(image))
        return true;
    std::fprintf(stderr, "make_assets: cannot write %s: %s\n", qPrintable(path),
                 qPrintable(writer.errorString()));
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: make_assets <assets-folder>\n");
        return 2;
    }
    const QDir folder(args.at(1));
    if (!folder.mkpath(QStringLiteral("icons"))) {
        std::fprintf(stderr, "make_assets: cannot make %s\n",
                     qPrintable(folder.filePath(QStringLiteral("icons"))));
        return 1;
    }

    bool ok = true;
    for (int size : assets::kIconSizes) {
        const QString name = QStringLiteral("icons/tonarik-%1.png").arg(size);
        ok = write(assets::art::drawProgramIcon(size), folder.filePath(name), "png") && ok;
    }
    ok = write(assets::art::drawPortrait(assets::kPhotographSize),
               folder.filePath(QStringLiteral("photo.jpg")), "jpeg", kPhotographQuality) &&
         ok;
    return ok ? 0 : 1;
}
