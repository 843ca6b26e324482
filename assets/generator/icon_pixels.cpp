// icon_pixels <output.cpp> <png>...
//
// Writes the C++ source of assets::kWindowIconPixels: the pixels of the PNGs given whose sizes
// are those of assets::kWindowIconSizes, decoded here so that the program needs no decoding at
// start. The build runs it; each PNG is square, of one of the icon's sizes.
#include "assets/Assets.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <map>

namespace {

constexpr int kPixelsPerLine = 8;

// Gives the definition of one array, named after its size, such as kPixels16. The image must be
// size pixels square in a 32-bit format, since each scan line is read as QRgb values.
QByteArray pixelTable(int size, const QImage& image) {
    QByteArray table = "constexpr quint32 kPixels" + QByteArray::number(size) + "[] = {";
    for (int y = 0; y < size; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < size; ++x) {
            // Breaks the line at every eighth pixel and, as x restarts at 0, at the start of each
            // image row.
            table += (x % kPixelsPerLine == 0) ? "\n   " : "";
            // Padding keeps all eight digits: a value of 0xff is written as 0x000000ff.
            table += " 0x" + QByteArray::number(line[x], 16).rightJustified(8, '0') + ",";
        }
    }
    return table + "\n};\n\n";
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: icon_pixels <output.cpp> <png>...\n");
        return 2;
    }
    std::map<int, QImage> images;
    for (const QString& path : args.mid(2)) {
        // A file that cannot be read gives a null image, which stays null through the conversion
        // and is caught by the check below.
        const QImage image =
            QImage(path, "PNG").convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (image.isNull() || image.width() != image.height()) {
            std::fprintf(stderr, "icon_pixels: %s is no square PNG\n", qPrintable(path));
            return 1;
        }
        // Keyed by width, so the later of two PNGs of one size wins. Sizes the window does not use
        // are accepted here and never looked up.
        images[image.width()] = image;
    }

    QByteArray source =
        "// Written by icon_pixels from the program icon's PNGs when the program is built.\n"
        "#include \"WindowIconPixels.h\"\n\nnamespace assets {\n\nnamespace {\n\n";
    QByteArray sizes;
    // Follows kWindowIconSizes rather than the order of the arguments, which makes the generated
    // list run smallest first.
    for (int size : assets::kWindowIconSizes) {
        const auto found = images.find(size);
        if (found == images.end()) {
            std::fprintf(stderr, "icon_pixels: no PNG of %d pixels given\n", size);
            return 1;
        }
        source += pixelTable(size, found->second);
        sizes += "{" + QByteArray::number(size) + ", kPixels" + QByteArray::number(size) + "}, ";
    }
    // Chops the ", " after the last entry. The generated file includes the header because its
    // extern declaration is what gives the const span external linkage.
    source += "constexpr IconPixels kSizes[] = {" + sizes.chopped(2) +
              "};\n\n} // namespace\n\n"
              "const std::span<const IconPixels> kWindowIconPixels(kSizes);\n\n"
              "} // namespace assets\n";

    // Opened only once the whole source is put together, so a missing or bad PNG leaves an earlier
    // output file as it was.
    QFile output(args.at(1));
    if (!output.open(QIODevice::WriteOnly) || output.write(source) != source.size()) {
        std::fprintf(stderr, "icon_pixels: cannot write %s\n", qPrintable(args.at(1)));
        return 1;
    }
    return 0;
}
