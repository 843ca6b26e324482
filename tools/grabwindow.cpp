// grabwindow <window-id> <out.png> [<x> <y> <width> <height>]
//
// Saves what the display shows of a window (decimal or 0x-prefixed id; 0 is the whole screen)
// as a PNG file, or of the part of it given, in the window's own pixels. A window that has only
// just been mapped may not have painted yet, so it grabs until two grabs in a row agree and show
// more than one colour, for at most ten seconds.
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QThread>

#include <cstdio>

namespace {

bool showsMoreThanOneColour(const QImage& image) {
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != first)
                return true;
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 3 && args.size() != 7) {
        std::fprintf(stderr,
                     "usage: grabwindow <window-id> <out.png> [<x> <y> <width> <height>]\n");
        return 2;
    }
    QRect part(0, 0, -1, -1);
    if (args.size() == 7)
        part =
            QRect(args.at(3).toInt(), args.at(4).toInt(), args.at(5).toInt(), args.at(6).toInt());
    bool ok = false;
    const WId window = args.at(1).toULongLong(&ok, 0);
    if (!ok) {
        std::fprintf(stderr, "grabwindow: not a window id: %s\n", qPrintable(args.at(1)));
        return 2;
    }

    constexpr int kPatienceMs = 10000;
    constexpr int kPauseMs = 50;
    const QDeadlineTimer deadline(kPatienceMs);
    QImage previous;
    for (;;) {
        const QImage grabbed =
            QGuiApplication::primaryScreen()
                ->grabWindow(window, part.x(), part.y(), part.width(), part.height())
                .toImage();
        const bool settled = !grabbed.isNull() && grabbed == previous;
        if ((settled && showsMoreThanOneColour(grabbed)) || deadline.hasExpired()) {
            if (grabbed.isNull() || !grabbed.save(args.at(2), "PNG")) {
                std::fprintf(stderr, "grabwindow: could not grab window %s\n",
                             qPrintable(args.at(1)));
                return 1;
            }
            return 0;
        }
        previous = grabbed;
        QThread::msleep(kPauseMs);
    }
}
