#include "ReferenceModel.h"

#include "ReferenceLayout.h"
#include "ReferenceRules.h"

#include <algorithm>
#include <cstdlib>

namespace reliability {

using namespace reference;

namespace {

constexpr int kArrowStep = 1;
constexpr int kPageStep = 5;
// The about box's client area, 6210 × 3705 twips.
constexpr QSize kAboutSize(6210 / kTwipsPerPixel, 3705 / kTwipsPerPixel);

// The toolkit's keys on a horizontal track bar: Right and Up step up, Left and Down step down,
// the page keys step by LargeChange, Home and End go to the ends.
int levelAfterKey(int level, int key) {
    switch (key) {
    case Qt::Key_Right:
    case Qt::Key_Up:
        return std::min(level + kArrowStep, kLevelMax);
    case Qt::Key_Left:
    case Qt::Key_Down:
        return std::max(level - kArrowStep, 0);
    case Qt::Key_PageUp:
        return std::min(level + kPageStep, kLevelMax);
    case Qt::Key_PageDown:
        return std::max(level - kPageStep, 0);
    case Qt::Key_Home:
        return 0;
    case Qt::Key_End:
        return kLevelMax;
    default:
        return level;
    }
}

// The toolkit's keys in a list: the arrows step one entry, Home and End go to the ends.
int rowAfterKey(int row, int key) {
    switch (key) {
    case Qt::Key_Down:
        return std::min(row + 1, kListRows - 1);
    case Qt::Key_Up:
        return std::max(row - 1, 0);
    case Qt::Key_Home:
        return 0;
    case Qt::Key_End:
        return kListRows - 1;
    default:
        return row;
    }
}

bool centredIn(QRect area, QPoint place, QSize size) {
    // Centring an odd number of pixels leaves half a pixel to either side.
    const QPoint centre = place + QPoint(size.width() / 2, size.height() / 2);
    const QPoint off = centre - area.center();
    return std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1;
}

} // namespace

ReferenceModel::ReferenceModel(QPoint windowPlace, QRect availableArea, QString mailAddress,
                               QString homePageAddress)
    : m_availableArea(availableArea)
    , m_mailAddress(std::move(mailAddress))
    , m_homePageAddress(std::move(homePageAddress)) {
    m_state.windowPlace = windowPlace;
    m_state.clipboardText = QString::fromUtf8(kForeignClipboardText);
    // The start: the colour the track bars stand at.
    applyTrackBars();
}

void ReferenceModel::showLevels() {
    m_state.redLevel = decimalText(redOf(m_state.current));
    m_state.greenLevel = decimalText(greenOf(m_state.current));
    m_state.blueLevel = decimalText(blueOf(m_state.current));
}

void ReferenceModel::showHexCode() {
    m_state.hex = hexCode(hexPair(redOf(m_state.current)), hexPair(greenOf(m_state.current)),
                          hexPair(blueOf(m_state.current)), m_state.upperCase);
}

void ReferenceModel::applyTrackBars() {
    m_state.current = compose(m_state.bars[0], m_state.bars[1], m_state.bars[2]);
    showLevels();
    refreshReadouts();
}

// The strip, the hex code, the decimal value and the table's name, or none.
void ReferenceModel::refreshReadouts() {
    m_state.strip = m_state.current;
    showHexCode();
    m_state.decimal = decimalText(m_state.current);
    m_state.name = nameOf(m_state.current);
}

void ReferenceModel::loadPickedColor(int colour) {
    m_state.current = colour;
    showLevels();
    m_state.bars = {redOf(colour), greenOf(colour), blueOf(colour)};
}

// A move by the user raises Scroll only when the thumb ends somewhere else.
void ReferenceModel::userMovesBar(int bar, int level) {
    if (m_state.bars[std::size_t(bar)] == level)
        return;
    m_state.bars[std::size_t(bar)] = level;
    applyTrackBars();
}

void ReferenceModel::swatchPick(int colour) {
    loadPickedColor(colour);
    refreshReadouts();
}

// The list's own road: the entry's text in the name box, the decimal value before the hex code.
void ReferenceModel::listPick(int row) {
    loadPickedColor(listDatum(row));
    m_state.strip = m_state.current;
    m_state.decimal = decimalText(m_state.current);
    showHexCode();
    m_state.name = listText(row);
}

void ReferenceModel::palettePick(int colour) {
    m_state.bars = {redOf(colour), greenOf(colour), blueOf(colour)};
    applyTrackBars();
}

// One action's effect on the model; the result names what the window did that no rule allows.
struct ModelStep {
    ReferenceModel& model;
    const Observation& observed;
    ExpectedState& s = model.m_state;

    QString operator()(const TrackBarKey& a) {
        model.userMovesBar(a.bar, levelAfterKey(s.bars[std::size_t(a.bar)], a.key));
        return {};
    }
    QString operator()(const ThumbDrag& a) {
        for (int level : a.levels)
            model.userMovesBar(a.bar, level);
        return {};
    }
    QString operator()(const ChannelClick& a) {
        if (!observed.performed)
            return {};
        const int level = s.bars[std::size_t(a.bar)];
        model.userMovesBar(a.bar, a.higherSide ? std::min(level + kPageStep, kLevelMax)
                                               : std::max(level - kPageStep, 0));
        return {};
    }
    QString operator()(const SwatchClick& a) {
        if (!inDrawingArea(kSwatchView, a.point))
            return {};
        // Where two areas overlap, the later one lies in front and takes the click.
        const std::vector<int> areas =
            swatchAreasAt(a.point - QPoint(kPictureBorder, kPictureBorder));
        if (!areas.empty())
            model.swatchPick(swatchColour(areas.back()));
        return {};
    }
    QString operator()(const ListClick& a) {
        // Selecting the entry that is already selected raises no notification.
        const bool changed = s.listSelected != a.row;
        s.listCurrent = s.listSelected = a.row;
        if (changed)
            model.listPick(a.row);
        return {};
    }
    QString operator()(const ListKey& a) {
        // Taking the focus from the keyboard makes the first entry current, selecting nothing.
        if (s.listCurrent < 0)
            s.listCurrent = 0;
        const int row = rowAfterKey(s.listCurrent, a.key);
        if (row == s.listCurrent)
            return {};
        s.listCurrent = s.listSelected = row;
        model.listPick(row);
        return {};
    }
    QString operator()(const PalettePress& a) {
        if (inDrawingArea(kPaletteView, a.point))
            model.palettePick(observed.shownColour);
        return {};
    }
    QString operator()(const ViewSwitch& a) {
        s.view = a.view;
        return {};
    }
    QString operator()(const CaseSwitch& a) {
        s.upperCase = a.upperCase;
        model.showHexCode();
        return {};
    }
    QString operator()(const Copy& a) {
        s.copyChoice = a.choice;
        const QString* shown[] = {&s.decimal, &s.hex, &s.name};
        s.clipboardText = *shown[a.choice - 1];
        s.clipboardOurs = true;
        return {};
    }
    QString operator()(const WindowDrag& a) {
        // The window goes where the pointer is, less the offset of the point grabbed.
        for (QPoint step : a.steps)
            s.windowPlace = (s.windowPlace + step) - a.grab;
        return {};
    }
    QString operator()(const OpenAbout&) {
        if (s.aboutOpen)
            return {};
        s.aboutOpen = true;
        s.aboutPlace = observed.aboutPlace;
        if (!centredIn(model.m_availableArea, observed.aboutPlace, kAboutSize))
            return QStringLiteral("the new about box stands at (%1, %2), not centred on the screen")
                .arg(observed.aboutPlace.x())
                .arg(observed.aboutPlace.y());
        return {};
    }
    QString operator()(const CloseAbout&) {
        s.aboutOpen = false;
        s.notices.clear();
        return {};
    }
    QString operator()(const LinkClick& a) {
        const QString& address =
            a.link == Link::Mail ? model.m_mailAddress : model.m_homePageAddress;
        if (s.browserReachable)
            s.openedNow << address;
        else
            s.notices << address;
        return {};
    }
    QString operator()(const DismissNotice&) {
        s.notices.removeLast();
        return {};
    }
    QString operator()(const BrowserReach& a) {
        s.browserReachable = a.reachable;
        return {};
    }
    QString operator()(const ClipboardTakenOver& a) {
        s.clipboardText = a.content == ForeignContent::Text
                              ? QString::fromUtf8(kForeignClipboardText)
                              : QString();
        s.clipboardOurs = false;
        return {};
    }
};

bool ReferenceModel::applies(const Action& action) const {
    if (std::holds_alternative<SwatchClick>(action))
        return m_state.view == View::Swatches;
    if (std::holds_alternative<ListClick>(action) || std::holds_alternative<ListKey>(action))
        return m_state.view == View::List;
    if (std::holds_alternative<PalettePress>(action))
        return m_state.view == View::Palette;
    if (std::holds_alternative<CloseAbout>(action) || std::holds_alternative<LinkClick>(action))
        return m_state.aboutOpen;
    if (std::holds_alternative<DismissNotice>(action))
        return !m_state.notices.isEmpty();
    return true;
}

QString ReferenceModel::apply(const Action& action, const Observation& observed) {
    m_state.openedNow.clear();
    return std::visit(ModelStep{*this, observed}, action);
}

} // namespace reliability
