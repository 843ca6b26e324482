#pragma once

#include "Actions.h"
#include "SeededRandom.h"

#include <QRect>

namespace reliability {

// Makes a random sequence of user actions from a seed. It keeps its own account of what the
// actions so far have led to (the view shown, the about box, the window's place) and makes only
// actions that can be made there, so that the sequence follows from the seed alone and can be
// made again without a window.
class ActionGenerator {
public:
    ActionGenerator(std::uint64_t seed, QPoint windowPlace, QRect screen);

    Action next();

    // The kinds of action the generator chooses among.
    enum class Kind {
        TrackBarKey,
        ThumbDrag,
        ChannelClick,
        SwatchClick,
        ListClick,
        ListKey,
        PalettePress,
        ViewSwitch,
        CaseSwitch,
        Copy,
        WindowDrag,
        OpenAbout,
        CloseAbout,
        LinkClick,
        DismissNotice,
        BrowserReach,
        ClipboardTakenOver,
    };

private:
    struct Situation {
        View view = View::Swatches;
        bool aboutOpen = false;
        int notices = 0;
        bool browserReachable = true;
        QPoint windowPlace;
    };

    bool possible(Kind kind) const;
    Kind chooseKind();
    Action make(Kind kind);
    QPoint swatchPoint();
    QPoint bareSurfacePoint();
    WindowDrag windowDrag();

    SeededRandom m_random;
    QRect m_screen;
    Situation m_situation;
};

} // namespace reliability
