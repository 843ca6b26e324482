/*
 * Turns an action into one line of text for a person repeating it by hand. The variant is visited
 * by a function object with one overload per kind of action, and small helpers word the parts that
 * several kinds share: bars, keys, buttons and points. Nothing here keeps state or touches a
 * window, so an action can be described before or after it is carried out.
 */
#include "Actions.h"

#include "ReferenceRules.h"

#include <QStringList>

namespace reliability {

namespace {

// Bars are counted from 0 in the actions and from 1 in the names, so bar 0 is "Slider1".
QString barName(int bar) {
    return QStringLiteral("Slider%1").arg(bar + 1);
}

QString keyName(int key) {
    switch (key) {
    case Qt::Key_Left:
        return QStringLiteral("Left");
    case Qt::Key_Right:
        return QStringLiteral("Right");
    case Qt::Key_Up:
        return QStringLiteral("Up");
    case Qt::Key_Down:
        return QStringLiteral("Down");
    case Qt::Key_PageUp:
        return QStringLiteral("PgUp");
    case Qt::Key_PageDown:
        return QStringLiteral("PgDown");
    case Qt::Key_Home:
        return QStringLiteral("Home");
    case Qt::Key_End:
        return QStringLiteral("End");
    default:
        // A key without a wording here is still told apart by its code in base 16: Qt::Key_Tab
        // gives "key 0x1000001".
        return QStringLiteral("key 0x%1").arg(key, 0, 16);
    }
}

QString buttonName(int button) {
    switch (button) {
    case Qt::LeftButton:
        return QStringLiteral("left");
    case Qt::RightButton:
        return QStringLiteral("right");
    case Qt::MiddleButton:
        return QStringLiteral("middle");
    default:
        return QStringLiteral("button 0x%1").arg(button, 0, 16);
    }
}

QString point(QPoint p) {
    return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
}

// Two points give "(1, 2), (3, 4)"; an empty list gives an empty text, so a caller that must not
// end in a bare "through" checks for that first.
QString points(const std::vector<QPoint>& list) {
    QStringList texts;
    for (QPoint p : list)
        texts << point(p);
    return texts.join(QStringLiteral(", "));
}

// Every alternative of Action needs an overload here: std::visit does not compile while one is
// missing, so a new kind of action cannot go without a description.
struct Describer {
    QString operator()(const TrackBarKey& a) const {
        return barName(a.bar) + QStringLiteral(": key ") + keyName(a.key);
    }
    QString operator()(const ThumbDrag& a) const {
        QStringList levels;
        for (int level : a.levels)
            levels << QString::number(level);
        // Only a percent sign followed by a digit marks a place to fill, so the one after %2 stays
        // as text and the line reads "held 40% across".
        return QStringLiteral("%1: drag the thumb (held %2% across) through levels %3")
            .arg(barName(a.bar))
            .arg(a.grabAt)
            .arg(levels.join(QStringLiteral(", ")));
    }
    QString operator()(const ChannelClick& a) const {
        // The two texts go in together and the number after them; %3 is then the lowest marker
        // left, which is the one the next arg fills.
        return QStringLiteral("%1: click the channel on the %2 side of the thumb, %3% along")
            .arg(barName(a.bar), a.higherSide ? QStringLiteral("higher") : QStringLiteral("lower"))
            .arg(a.placeAt);
    }
    QString operator()(const SwatchClick& a) const {
        return QStringLiteral("swatch view: click at ") + point(a.point);
    }
    QString operator()(const ListClick& a) const {
        // The row is printed as counted in the action, from 0. The entry's text goes in last, so
        // nothing in it can be taken for a marker still to be filled.
        return QStringLiteral("list: click entry %1 \"%2\"")
            .arg(a.row)
            .arg(reference::listText(a.row));
    }
    QString operator()(const ListKey& a) const {
        return QStringLiteral("list: key ") + keyName(a.key);
    }
    QString operator()(const PalettePress& a) const {
        QString text = QStringLiteral("palette: press the %1 button at %2")
                           .arg(buttonName(a.button), point(a.point));
        // Without moves the line goes straight from the press to the release.
        if (!a.heldMoves.empty())
            text += QStringLiteral(", move it held through ") + points(a.heldMoves);
        return text + QStringLiteral(", release");
    }
    QString operator()(const ViewSwitch& a) const {
        switch (a.view) {
        case View::Swatches:
            return QStringLiteral("view: \"цветовой\" (swatchViewChoice)");
        case View::List:
            return QStringLiteral("view: \"текстовый\" (listViewChoice)");
        case View::Palette:
            return QStringLiteral("view: \"палитра\" (paletteViewChoice)");
        }
        // Reached only for a value that is none of the three views. With no default in the switch,
        // a compiler can warn when a view is added without a wording.
        return {};
    }
    QString operator()(const CaseSwitch& a) const {
        return a.upperCase ? QStringLiteral("case: upper (upperCaseButton)")
                           : QStringLiteral("case: lower (lowerCaseButton)");
    }
    QString operator()(const Copy& a) const {
        // The order follows the choices, which count from 1: choice 2 reads entry 1, "hex code". A
        // choice outside 1 to 3 would read outside the array.
        static const char* const readouts[] = {"decimal value", "hex code", "name"};
        return QStringLiteral("copy: choose Option%1 (%2), press \"Копировать\"")
            .arg(a.choice)
            .arg(QLatin1String(readouts[a.choice - 1]));
    }
    QString operator()(const WindowDrag& a) const {
        // The steps are not points of one fixed frame: each is measured in the window as the step
        // before left it, so they have to be followed in order.
        return QStringLiteral("window: press the %1 button on the bare surface at %2, move the "
                              "pointer to %3 of the window, release")
            .arg(buttonName(a.button), point(a.grab), points(a.steps));
    }
    QString operator()(const OpenAbout&) const {
        return QStringLiteral("about box: press \"Помощь\"");
    }
    QString operator()(const CloseAbout&) const { return QStringLiteral("about box: close it"); }
    QString operator()(const LinkClick& a) const {
        // Anything but the mail link is worded as the home page, so a third link would need its
        // own case here.
        return a.link == Link::Mail ? QStringLiteral("about box: click the mail link")
                                    : QStringLiteral("about box: click the home-page link");
    }
    QString operator()(const DismissNotice&) const {
        return QStringLiteral("about box: dismiss the newest message with Escape");
    }
    QString operator()(const BrowserReach& a) const {
        return a.reachable ? QStringLiteral("browser: reachable again")
                           : QStringLiteral("browser: cannot be reached");
    }
    QString operator()(const ClipboardTakenOver& a) const {
        switch (a.content) {
        case ForeignContent::Text:
            return QStringLiteral("clipboard: another program puts its text on it");
        case ForeignContent::Image:
            return QStringLiteral("clipboard: another program puts an image on it");
        case ForeignContent::Nothing:
            return QStringLiteral("clipboard: another program clears it");
        }
        return {};
    }
};

} // namespace

// The overload is picked by the kind the variant holds at the time of the call.
QString describe(const Action& action) {
    return std::visit(Describer{}, action);
}

} // namespace reliability
