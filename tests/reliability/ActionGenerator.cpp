/*
 * Draws the next user action at random in two stages: a weighted choice among the kinds possible
 * at the moment, then the details of that kind. Both stages draw from one random sequence, so
 * adding, removing or reordering a draw changes what a seed produces from there on. Making an
 * action also updates the situation, which decides what the following call may choose and where a
 * window drag may go.
 */
#include "ActionGenerator.h"

#include "ReferenceLayout.h"
#include "ReferenceTables.h"

#include <algorithm>

namespace reliability {

using namespace reference;

namespace {

using Kind = ActionGenerator::Kind;

// A weight counts only against the other kinds possible at the time, so the weights need not add
// up to a fixed total.
struct KindWeight {
    Kind kind;
    int weight;
};

// How often each kind of action comes, among those that can be made at the time.
constexpr KindWeight kWeights[] = {
    {Kind::TrackBarKey, 20},  {Kind::ThumbDrag, 6},          {Kind::ChannelClick, 6},
    {Kind::SwatchClick, 18},  {Kind::ListClick, 8},          {Kind::ListKey, 10},
    {Kind::PalettePress, 12}, {Kind::ViewSwitch, 9},         {Kind::CaseSwitch, 5},
    {Kind::Copy, 6},          {Kind::WindowDrag, 3},         {Kind::OpenAbout, 2},
    {Kind::CloseAbout, 2},    {Kind::LinkClick, 4},          {Kind::DismissNotice, 3},
    {Kind::BrowserReach, 1},  {Kind::ClipboardTakenOver, 2},
};

constexpr int kTrackBarKeys[] = {Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,   Qt::Key_Down,
                                 Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
// Repeated entries make a key likelier: Down has three of the seven places, Up two, Home and End
// one each.
constexpr int kListKeys[] = {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up,
                             Qt::Key_Up,   Qt::Key_Home, Qt::Key_End};
constexpr int kButtons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
constexpr View kViews[] = {View::Swatches, View::List, View::Palette};
constexpr ForeignContent kForeignContents[] = {ForeignContent::Text, ForeignContent::Image,
                                               ForeignContent::Nothing};

// Half the swatch clicks aim at an edge of a click area, give or take a pixel: where
// neighbouring areas overlap and where the few uncovered pixels lie.
constexpr int kOneInAtAnEdge = 2;
constexpr int kAreaSize = kSwatchAreaTwips / kTwipsPerPixel;

// Moves of the pointer held down after a palette press reach this far past the view.
constexpr int kHeldMoveReach = 20;

constexpr int kMostThumbStops = 4;
constexpr int kMostDragSteps = 4;
constexpr int kMostHeldMoves = 2;

} // namespace

ActionGenerator::ActionGenerator(std::uint64_t seed, QPoint windowPlace, QRect screen)
    : m_random(seed)
    , m_screen(screen) {
    m_situation.windowPlace = windowPlace;
}

// Kinds without a condition fall to the default, so the about box may be opened again while it is
// open, and at least one kind is always possible.
bool ActionGenerator::possible(Kind kind) const {
    switch (kind) {
    case Kind::SwatchClick:
        return m_situation.view == View::Swatches;
    case Kind::ListClick:
    case Kind::ListKey:
        return m_situation.view == View::List;
    case Kind::PalettePress:
        return m_situation.view == View::Palette;
    case Kind::CloseAbout:
    case Kind::LinkClick:
        return m_situation.aboutOpen;
    case Kind::DismissNotice:
        return m_situation.notices > 0;
    default:
        return true;
    }
}

// Lays the possible kinds end to end, each as long as its weight, and finds the one the roll falls
// in. At the start, with the swatches shown and no about box, the total is 78; a roll of 30 passes
// TrackBarKey (20, leaving 10) and ThumbDrag (6, leaving 4) and lands in ChannelClick, as 4 is
// below 6.
ActionGenerator::Kind ActionGenerator::chooseKind() {
    int total = 0;
    for (const KindWeight& entry : kWeights)
        if (possible(entry.kind))
            total += entry.weight;
    int roll = m_random.below(total);
    for (const KindWeight& entry : kWeights) {
        // This loop must skip the same kinds as the sum above, or the roll would no longer match
        // the total.
        if (!possible(entry.kind))
            continue;
        if (roll < entry.weight)
            return entry.kind;
        roll -= entry.weight;
    }
    return Kind::TrackBarKey;
}

QPoint ActionGenerator::swatchPoint() {
    if (!m_random.oneIn(kOneInAtAnEdge))
        return {m_random.below(kSwatchView.width()), m_random.below(kSwatchView.height())};
    const AreaPlace& area =
        kSwatchAreaPlaces[std::size_t(m_random.below(int(kSwatchAreaPlaces.size())))];
    // Places are kept in twips from the drawing area's corner and are turned into pixels here; the
    // picture's border is added further down.
    const QPoint corner(area.left / kTwipsPerPixel, area.top / kTwipsPerPixel);
    const int along = m_random.below(kAreaSize);
    // The edge is the first or last pixel of the area, and the shift by up to one pixel puts the
    // point just outside it, on it or just inside. The other coordinate runs freely along the
    // side.
    const int edge = m_random.oneIn(2) ? 0 : kAreaSize - 1;
    const int across = edge + m_random.between(-1, 1);
    const QPoint inDrawingArea =
        m_random.oneIn(2) ? corner + QPoint(across, along) : corner + QPoint(along, across);
    const QPoint inView = inDrawingArea + QPoint(kPictureBorder, kPictureBorder);
    // An area at the rim of the view can give a point beyond it, which is pulled back to the
    // nearest pixel of the view.
    return {std::clamp(inView.x(), 0, kSwatchView.width() - 1),
            std::clamp(inView.y(), 0, kSwatchView.height() - 1)};
}

QPoint ActionGenerator::bareSurfacePoint() {
    for (;;) {
        // Braces, unlike parentheses, draw the two numbers in the order written.
        const QPoint point{m_random.below(kWindow.width()), m_random.below(kWindow.height())};
        // QTest takes the point (0, 0) of a window for the window's centre.
        if (isBareSurface(point) && point != QPoint(0, 0))
            return point;
    }
}

// Follows the window as it is dragged, since each step is a point of the window at its place
// before that step. With the grab at (100, 50) and a step to (130, 60), the window moves by (30,
// 10), and the grabbed point is under the pointer again.
WindowDrag ActionGenerator::windowDrag() {
    WindowDrag drag{bareSurfacePoint(), m_random.pick(kButtons), {}};
    const int steps = m_random.between(1, kMostDragSteps);
    for (int i = 0; i < steps; ++i) {
        // The pointer stays over the window and on the screen: the platform delivers the moves
        // of a drag to the window under the pointer.
        QPoint step;
        // From the second step on this loop can always end: the last move left the grabbed point
        // where the pointer was, on the screen, so that point at least would pass.
        do
            step = QPoint{m_random.below(kWindow.width()), m_random.below(kWindow.height())};
        while (!m_screen.contains(m_situation.windowPlace + step));
        drag.steps.push_back(step);
        m_situation.windowPlace += step - drag.grab;
    }
    return drag;
}

// Expects a kind that possible() has accepted, and records what the action leads to before
// returning it.
Action ActionGenerator::make(Kind kind) {
    switch (kind) {
    case Kind::TrackBarKey:
        return TrackBarKey{m_random.below(3), m_random.pick(kTrackBarKeys)};
    case Kind::ThumbDrag: {
        ThumbDrag drag{m_random.below(3), m_random.between(10, 90), {}};
        const int stops = m_random.between(1, kMostThumbStops);
        for (int i = 0; i < stops; ++i)
            drag.levels.push_back(m_random.between(0, kLevelMax));
        return drag;
    }
    case Kind::ChannelClick:
        return ChannelClick{m_random.below(3), m_random.oneIn(2), m_random.between(0, 100)};
    case Kind::SwatchClick:
        return SwatchClick{swatchPoint()};
    case Kind::ListClick:
        return ListClick{m_random.below(kListRows)};
    case Kind::ListKey:
        return ListKey{m_random.pick(kListKeys)};
    case Kind::PalettePress: {
        PalettePress press{
            {m_random.below(kPaletteView.width()), m_random.below(kPaletteView.height())},
            m_random.pick(kButtons),
            {}};
        const int moves = m_random.between(0, kMostHeldMoves);
        for (int i = 0; i < moves; ++i)
            press.heldMoves.push_back(
                {m_random.between(-kHeldMoveReach, kPaletteView.width() + kHeldMoveReach),
                 m_random.between(-kHeldMoveReach, kPaletteView.height() + kHeldMoveReach)});
        return press;
    }
    case Kind::ViewSwitch:
        // The view drawn may be the one already shown, so a switch can also be a press that
        // changes nothing.
        m_situation.view = m_random.pick(kViews);
        return ViewSwitch{m_situation.view};
    case Kind::CaseSwitch:
        return CaseSwitch{m_random.oneIn(2)};
    case Kind::Copy:
        return Copy{m_random.between(1, 3)};
    case Kind::WindowDrag:
        return windowDrag();
    case Kind::OpenAbout:
        m_situation.aboutOpen = true;
        return OpenAbout{};
    case Kind::CloseAbout:
        m_situation.aboutOpen = false;
        // Messages go with the about box; a count left over would allow a dismissal with nothing
        // to dismiss once the box is opened again.
        m_situation.notices = 0;
        return CloseAbout{};
    case Kind::LinkClick:
        // A link click leaves a message only while the browser cannot be reached.
        if (!m_situation.browserReachable)
            ++m_situation.notices;
        return LinkClick{m_random.oneIn(2) ? Link::Mail : Link::HomePage};
    case Kind::DismissNotice:
        // The count cannot fall below zero, since this kind is possible only while a message is
        // open.
        --m_situation.notices;
        return DismissNotice{};
    case Kind::BrowserReach:
        m_situation.browserReachable = !m_situation.browserReachable;
        return BrowserReach{m_situation.browserReachable};
    case Kind::ClipboardTakenOver:
        return ClipboardTakenOver{m_random.pick(kForeignContents)};
    }
    return OpenAbout{};
}

Action ActionGenerator::next() {
    return make(chooseKind());
}

} // namespace reliability
