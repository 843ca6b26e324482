#pragma once

#include "color/ColorText.h"
#include "color/ColorValue.h"

#include <QObject>
#include <QString>

// The colour on show, the letter case its hex code is written in, and the name it is shown by:
// the one state that every view of the colour follows. Each change is told once, by changed(),
// with the road by which it came; the views read the state back from here, and none keeps a copy
// of its own to consult.
class ShownColor : public QObject {
    Q_OBJECT

public:
    // How the colour came to be shown.
    enum class Road {
        TrackBars,  // the track bars stand at it already: the user moved one, or the window opened
        Pick,       // picked elsewhere: a swatch, the palette, the eyedropper, a paste
        ListEntry,  // picked from the list, whose entry's own text is the name shown
        LetterCase, // the colour is the same; only the letter case of its hex code changed
    };

    explicit ShownColor(QObject* parent = nullptr);

    color::ColorValue value() const { return m_value; }
    color::LetterCase letterCase() const { return m_letterCase; }
    // The table's name of the colour, or the list entry's own text after a pick from the list;
    // empty where the colour has no name.
    const QString& name() const { return m_name; }

    // Shows a colour by its table's name; every view is refreshed, the colour the same or not.
    void show(color::ColorValue value, Road road);
    // Shows the colour of a list entry by the entry's own text.
    void showListEntry(color::ColorValue value, const QString& text);
    void setLetterCase(color::LetterCase letterCase);

signals:
    void changed(ShownColor::Road road);

private:
    color::ColorValue m_value = color::kBlack;
    color::LetterCase m_letterCase = color::LetterCase::Upper;
    QString m_name;
};
