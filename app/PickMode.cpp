/*
 * Runs one pick from its start to the exit status. The signals of the eyedropper and the surface
 * only record an outcome and end the event loop; after exec() returns, that outcome becomes a
 * status and, for a picked colour, a line of output and an optional copy. Where the screen can be
 * read, the eyedropper waits until the surface has found the keyboard free; elsewhere it starts at
 * once.
 */
#include "PickMode.h"

#include "ClipboardKeeping.h"
#include "PickSurface.h"
#include "PickTexts.h"
#include "pickers/Eyedropper.h"
#include "platform/PointerWarp.h"
#include "platform/ScreenPixel.h"

#include <QApplication>

#include <cstdio>

namespace app {

namespace {

enum class Outcome { NothingPicked, Picked, NoPortal, PortalLost, KeyboardHeld };

// Says why on the error stream, after the program's name, and gives the status for it.
int noPickBecause(const char* why) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                 QCoreApplication::translate(pick_texts::kContext, why).toLocal8Bit().constData());
    return kNoPickStatus;
}

// Flushed here, so that a script reading a pipe has the colour before any copying begins.
void writeOut(const std::string& text) {
    std::fputs((text + "\n").c_str(), stdout);
    std::fflush(stdout);
}

} // namespace

int pickFromTheScreen(const PickRequest& request, const std::function<void()>& prepareForText) {
    const bool readable = platform::screenCanBeRead();
    // Declared before the eyedropper, which holds a pointer to it, and so destroyed after it.
    PickSurface surface;
    pickers::Eyedropper eyedropper(&surface, platform::screenPixelsAround, readable,
                                   platform::movePointerTo);
    eyedropper.setRightClickGivesUp(true);
    eyedropper.setLetterCase(request.letterCase);

    // Stays as it is when the pick ends with no other signal: giving up then yields status 1.
    Outcome outcome = Outcome::NothingPicked;
    color::ColorValue picked = color::kBlack;
    QObject::connect(&eyedropper, &pickers::Eyedropper::colorPicked, &eyedropper,
                     [&](color::ColorValue value) {
                         outcome = Outcome::Picked;
                         picked = value;
                     });
    QObject::connect(&eyedropper, &pickers::Eyedropper::unavailable, &eyedropper,
                     [&] { outcome = Outcome::NoPortal; });
    QObject::connect(&eyedropper, &pickers::Eyedropper::interrupted, &eyedropper,
                     [&] { outcome = Outcome::PortalLost; });
    // What became of the pick is told right after its end: the loop ends once it has been.
    QObject::connect(&eyedropper, &pickers::Eyedropper::pickEnded, qApp, &QCoreApplication::quit,
                     Qt::QueuedConnection);

    if (readable) {
        QObject::connect(&surface, &PickSurface::ready, &eyedropper, [&] {
            // The crosshair at once; the eyedropper takes the same grabs again as it aims.
            surface.grabMouse(Qt::CrossCursor);
            prepareForText();
            eyedropper.start();
        });
        // The eyedropper was never started on this path, so no pickEnded will come and the loop
        // has to be left from here.
        QObject::connect(&surface, &PickSurface::keyboardHeld, &eyedropper, [&outcome] {
            outcome = Outcome::KeyboardHeld;
            QCoreApplication::quit();
        });
        surface.showAndTakeKeyboard();
    } else {
        // The loop is not running yet, and a direct quit() would be lost; the queued one still
        // ends exec() if the pick ends inside start().
        prepareForText();
        eyedropper.start();
    }
    QApplication::exec();

    switch (outcome) {
    case Outcome::NothingPicked:
        return kNothingPickedStatus;
    case Outcome::NoPortal:
        return noPickBecause(pick_texts::kNoPortal);
    case Outcome::PortalLost:
        return noPickBecause(pick_texts::kPortalLost);
    case Outcome::KeyboardHeld:
        return noPickBecause(pick_texts::kKeyboardHeld);
    case Outcome::Picked:
        break;
    }
    const std::optional<std::string> written = writtenColor(request, picked);
    if (!written)
        return kNothingPickedStatus;
    writeOut(*written);
    // The colour is already written by now, so a failed copy changes only the status and adds the
    // error line.
    if (request.copy && !copyToStay(QString::fromStdString(*written)))
        return noPickBecause(pick_texts::kNotCopied);
    return kPickedStatus;
}

} // namespace app
