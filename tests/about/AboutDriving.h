#pragma once

#include "AboutLink.h"
#include "about/AboutSettings.h"
#include "support/Ink.h"
#include "support/WindowDriving.h"

#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QRect>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <optional>

// Shared steps of the tests that drive the about box: the user's mouse, and what the screen shows,
// the two links found as the user finds them, by their colour.
namespace aboutdriving {

using driving::clickAt;
using driving::clickCentre;
using driving::inWindow;
using driving::moveTo;
using driving::pressAt;
using driving::releaseAt;

// What the window shows of one of its widgets' area, clipped as the screen clips it, in device
// pixels.
inline QImage shownOf(QWidget* widget) {
    QWidget* window = widget->window();
    const QRect area(widget->mapTo(window, QPoint(0, 0)), widget->size());
    return window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

using ink::boxOf;

// Black text, antialiased on a light background, rather than a frame line or a blue link.
inline bool isTextInk(QRgb rgb) {
    return ink::isDark(rgb) && qBlue(rgb) < qRed(rgb) + 40;
}

// A link's ink: every colour the links take leans to blue, where the sentences' text is grey.
inline bool isLinkInk(QRgb rgb) {
    return qBlue(rgb) > std::max(qRed(rgb), qGreen(rgb)) + 40;
}

// A label like one of the about box's, with the same text and font, as wide and far taller.
inline std::unique_ptr<QLabel> roomyCopyOf(const QLabel* label) {
    auto roomy = std::make_unique<QLabel>(label->text());
    roomy->setTextFormat(label->textFormat());
    roomy->setWordWrap(label->wordWrap());
    roomy->setAlignment(label->alignment());
    roomy->setFont(label->font());
    roomy->resize(label->width(), label->height() + 200);
    return roomy;
}

// Whether two boxes of ink are the same to a device pixel at each edge: a text that stands at
// another fraction of a device pixel gains or loses a faint pixel at its edges.
inline bool sameToAPixel(const QRect& a, const QRect& b) {
    return qAbs(a.left() - b.left()) <= 1 && qAbs(a.top() - b.top()) <= 1 &&
           qAbs(a.right() - b.right()) <= 1 && qAbs(a.bottom() - b.bottom()) <= 1;
}

inline QLabel* sentencesOf(QWidget* aboutWindow) {
    return aboutWindow->findChild<QLabel*>(QStringLiteral("linkSentences"));
}

// The boxes around the runs of link ink in a picture, line by line from the top: rows with link
// ink and no bare row between them make one run.
inline QList<QRect> linkRunsIn(const QImage& image) {
    QList<QRect> runs;
    bool inRun = false;
    for (int y = 0; y < image.height(); ++y) {
        const QRect row = boxOf(image.copy(0, y, image.width(), 1), isLinkInk).translated(0, y);
        if (row.isValid() && inRun)
            runs.last() |= row;
        else if (row.isValid())
            runs.append(row);
        inRun = row.isValid();
    }
    return runs;
}

// The run of a link's ink in a picture of the sentences, in device pixels; none unless exactly
// the two links show, one run of link ink each.
inline std::optional<QRect> linkRunIn(const QImage& shown, Link link) {
    const QList<QRect> runs = linkRunsIn(shown);
    if (runs.size() != 2)
        return std::nullopt;
    return runs.at(link == Link::Mail ? 0 : 1);
}

// A box of device pixels of a picture in logical pixels, covering every logical pixel it touches.
inline QRect inLogicalPixels(const QRect& device, qreal ratio) {
    return QRectF(QPointF(device.topLeft()) / ratio, QSizeF(device.size()) / ratio).toAlignedRect();
}

// Where a link shows in the window, in logical pixels of the sentences' own coordinates; an empty
// rectangle unless exactly the two links show, one run of link ink each.
inline QRect linkArea(QWidget* aboutWindow, Link link) {
    const QImage shown = shownOf(sentencesOf(aboutWindow));
    const std::optional<QRect> run = linkRunIn(shown, link);
    return run ? inLogicalPixels(*run, shown.devicePixelRatio()) : QRect();
}

// The middle of a link, in the sentences' coordinates.
inline QPoint linkCentre(QWidget* aboutWindow, Link link) {
    return linkArea(aboutWindow, link).center();
}

inline void clickLink(QWidget* aboutWindow, Link link) {
    clickAt(sentencesOf(aboutWindow), linkCentre(aboutWindow, link));
}

// What is wrong with where a link shows, or nothing where it finishes its sentence: its caption
// whole in the links' colour, inside the frame; one blank after its sentence's last word, on that
// word's line or, where it does not fit there, at the start of the next; nothing of the sentences
// under it, and nothing after it on its line.
inline QString linkFinishingProblem(QWidget* aboutWindow, Link link) {
    QLabel* sentences = sentencesOf(aboutWindow);
    const QImage shown = shownOf(sentences);
    const std::optional<QRect> found = linkRunIn(shown, link);
    if (!found)
        return QStringLiteral("%1 runs of link ink show, not 2").arg(linkRunsIn(shown).size());
    const QRect run = *found;
    const qreal ratio = shown.devicePixelRatio();
    const QFontMetricsF metrics(sentences->font());
    const qreal blank = metrics.horizontalAdvance(QLatin1Char(' ')) * ratio;
    const QString caption =
        (link == Link::Mail ? about::settings::ContactMailAddress : about::settings::HomePageHost)
            .toString();
    auto describe = [&](const QString& what) {
        return QStringLiteral("%1 at %2,%3 %4 x %5 device pixels: %6")
            .arg(caption)
            .arg(run.x())
            .arg(run.y())
            .arg(run.width())
            .arg(run.height())
            .arg(what);
    };

    const qreal captionWidth = metrics.tightBoundingRect(caption).width() * ratio;
    if (qAbs(run.width() - captionWidth) > 2 * ratio)
        return describe(QStringLiteral("the caption's ink is %1 wide").arg(captionWidth));
    const QRect inFrame = inLogicalPixels(run, ratio).translated(sentences->pos());
    if (!sentences->parentWidget()->contentsRect().contains(inFrame))
        return describe(QStringLiteral("it reaches out of the frame"));
    if (boxOf(shown.copy(run), isTextInk).isValid())
        return describe(QStringLiteral("letters of the sentences run under it"));

    // The rows of the link's small letters, and those of the line above.
    const QRect band(0, run.top() + run.height() / 4, shown.width(), run.height() / 2);
    const QRect bandAbove = band.translated(0, -qRound(metrics.lineSpacing() * ratio));
    const QRect after = boxOf(shown.copy(band.adjusted(run.right() + 1, 0, 0, 0)),
                              [](QRgb rgb) { return isTextInk(rgb) || isLinkInk(rgb); });
    if (after.isValid())
        return describe(QStringLiteral("something follows it on its line"));
    const QRect before =
        boxOf(shown.copy(band.adjusted(0, 0, run.left() - band.width(), 0)), isTextInk);
    if (before.isValid()) {
        const int gap = run.left() - (before.right() + 1);
        if (gap < ratio || gap > 2 * blank)
            return describe(QStringLiteral("the word before it ends %1 device pixels from it, "
                                           "not one blank")
                                .arg(gap));
        return {};
    }
    if (run.left() > blank)
        return describe(QStringLiteral("nothing stands before it on its line, yet it does not "
                                       "start the line"));
    const QRect lineAbove = boxOf(shown.copy(bandAbove), isTextInk);
    if (!lineAbove.isValid())
        return describe(QStringLiteral("it starts a line with no word on the line above"));
    if (lineAbove.right() + 1 + blank + run.width() <= shown.width() - 2 * ratio)
        return describe(QStringLiteral("it starts a line, yet it would have fitted after the "
                                       "word on the line above, which ends at %1")
                            .arg(lineAbove.right()));
    return {};
}

} // namespace aboutdriving
