// Writes the main window's layout for the journeys, as JSON: for every control, by its object
// name, the object name of its container and its place there in logical pixels, turned from the
// layout's twips by the program's own rule; and the eyedropper's key, as xdotool and wtype name
// keys ("ctrl+shift+c"). The journeys find what they press there.

#include "window/MainWindowLayout.h"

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
    const QByteArray eyedropperKey = QKeySequence(layout::kEyedropperKey)
                                         .toString(QKeySequence::PortableText)
                                         .toLower()
                                         .toLatin1();
    std::fprintf(file, "{\n\"eyedropperKey\": \"%s\",\n\"controls\": {\n",
                 eyedropperKey.constData());
    writeControl(file, layout::kWindow, false);
    for (std::size_t i = 0; i < layout::kControls.size(); ++i)
        writeControl(file, layout::kControls[i], i + 1 == layout::kControls.size());
    std::fprintf(file, "}}\n");
    return std::fclose(file) == 0 ? 0 : 1;
}
