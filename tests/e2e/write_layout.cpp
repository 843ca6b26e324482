// Writes the main window's layout for the journeys, as JSON: for every control, by its object
// name, the object name of its container and its place there in logical pixels, turned from the
// layout's twips by the program's own rule; the eyedropper's key, as xdotool and wtype name keys
// ("ctrl+shift+c"); under "copyAsMenu" the labels of the "copy as" menu's forms, in the menu's
// order; and under "namedColors" the table's name of each named colour, by its hex code in upper
// case. The journeys find what they press there, and the name of a colour they see.

#include "color/ColorNameTable.h"
#include "color/ColorText.h"
#include "output/OutputTexts.h"
#include "window/MainWindowLayout.h"
#include "window/MainWindowShortcuts.h"

#include <QKeySequence>

#include <cstdio>
#include <string_view>

namespace {

void writeControl(std::FILE* file, const layout::Control& control, bool last) {
    const QRect place = twips::toPixels(control.place);
    std::fprintf(file, "  \"%.*s\": {\"container\": \"%.*s\", \"place\": [%d, %d, %d, %d]}%s\n",
                 int(control.name.size()), control.name.data(), int(control.container.size()),
                 control.container.data(), place.left(), place.top(), place.width(), place.height(),
                 last ? "" : ",");
}

// The labels go into the file as they stand, between quotes.
static_assert([] {
    for (const output::texts::FormLabel& entry : output::texts::kFormLabels)
        if (std::string_view(entry.label).find_first_of("\"\\") != std::string_view::npos)
            return false;
    return true;
}());

// The names go into the file as they stand, between quotes.
static_assert([] {
    for (const color::NamedColor& named : color::ColorNameTable)
        if (named.name.find_first_of("\"\\") != std::string_view::npos)
            return false;
    return true;
}());

void writeNamedColors(std::FILE* file) {
    std::fprintf(file, "  \"namedColors\": {");
    for (std::size_t i = 0; i < color::ColorNameTable.size(); ++i) {
        const color::NamedColor& named = color::ColorNameTable[i];
        std::fprintf(file, "%s\"%s\": \"%.*s\"", i == 0 ? "" : ", ",
                     color::hexCode(named.value, color::LetterCase::Upper).c_str(),
                     int(named.name.size()), named.name.data());
    }
    std::fprintf(file, "},\n");
}

void writeMenuLabels(std::FILE* file) {
    std::fprintf(file, "  \"copyAsMenu\": [");
    for (std::size_t i = 0; i < output::texts::kFormLabels.size(); ++i) {
        const std::string_view label = output::texts::kFormLabels[i].label;
        std::fprintf(file, "%s\"%.*s\"", i == 0 ? "" : ", ", int(label.size()), label.data());
    }
    std::fprintf(file, "],\n");
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <file to write>\n", argv[0]);
        return 2;
    }
    std::FILE* file = std::fopen(argv[1], "w");
    if (file == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    const QByteArray eyedropperKey = QKeySequence(shortcuts::kEyedropperKey)
                                         .toString(QKeySequence::PortableText)
                                         .toLower()
                                         .toLatin1();
    std::fprintf(file, "{\n  \"eyedropperKey\": \"%s\",\n", eyedropperKey.constData());
    writeMenuLabels(file);
    writeNamedColors(file);
    std::fprintf(file, "  \"controls\": {\n");
    writeControl(file, layout::kWindow, false);
    for (std::size_t i = 0; i < layout::kControls.size(); ++i)
        writeControl(file, layout::kControls[i], i + 1 == layout::kControls.size());
    std::fprintf(file, "}}\n");
    return std::fclose(file) == 0 ? 0 : 1;
}
