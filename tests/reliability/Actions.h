#pragma once

#include "about/AboutLink.h"

#include <QPoint>
#include <QString>

#include <variant>
#include <vector>

// The user's actions on the main window and its about box, as plain data: each names what the
// user aims at and how, so that a sequence can be replayed on a fresh window and printed.
namespace reliability {

enum class View { Swatches, List, Palette };
using aboutdriving::Link;
enum class ForeignContent { Text, Image, Nothing };

// A key on a track bar (0 red, 1 green, 2 blue): an arrow, a page key, Home or End.
struct TrackBarKey {
    int bar;
    int key; // Qt::Key
};

// The thumb grabbed at a point across it (percent of its width) and dragged so that it stands
// at each level in turn; released at the last.
struct ThumbDrag {
    int bar;
    int grabAt;
    std::vector<int> levels;
};

// A click on the channel beside the thumb: on the side of the higher levels or the lower, at a
// place along the free stretch there (percent).
struct ChannelClick {
    int bar;
    bool higherSide;
    int placeAt;
};

// A left click anywhere on the swatch view, its border and uncovered pixels included; the point
// is in the view's own logical pixels.
struct SwatchClick {
    QPoint point;
};

struct ListClick {
    int row;
};

// A key in the list, which takes the keyboard focus first: an arrow, Home or End.
struct ListKey {
    int key; // Qt::Key
};

// A press of any button on the palette view, then moves with the button held, then the release
// where the pointer ends; points in the view's own logical pixels.
struct PalettePress {
    QPoint point;
    int button; // Qt::MouseButton
    std::vector<QPoint> heldMoves;
};

struct ViewSwitch {
    View view;
};

struct CaseSwitch {
    bool upperCase;
};

// Choosing a readout (1 the decimal value, 2 the hex code, 3 the name) and pressing "Копировать".
struct Copy {
    int choice;
};

// A press of any button on the bare surface, the pointer moved to each step in turn (a point of
// the window as it stands before that step), then the release.
struct WindowDrag {
    QPoint grab;
    int button; // Qt::MouseButton
    std::vector<QPoint> steps;
};

struct OpenAbout {};
struct CloseAbout {};

struct LinkClick {
    Link link;
};

// The newest message of the about box dismissed with Escape.
struct DismissNotice {};

// The browser becomes unreachable, or reachable again.
struct BrowserReach {
    bool reachable;
};

// Another program takes the clipboard over.
struct ClipboardTakenOver {
    ForeignContent content;
};

using Action = std::variant<TrackBarKey, ThumbDrag, ChannelClick, SwatchClick, ListClick, ListKey,
                            PalettePress, ViewSwitch, CaseSwitch, Copy, WindowDrag, OpenAbout,
                            CloseAbout, LinkClick, DismissNotice, BrowserReach, ClipboardTakenOver>;

// One line that a person can follow by hand, such as "greenTrackBar: key PgUp".
QString describe(const Action& action);

} // namespace reliability
