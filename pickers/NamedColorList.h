#pragma once

#include "color/ColorValue.h"

#include <QListWidget>

namespace pickers {

// The list view: the named colours by their texts, in alphabetical order. Selecting an entry,
// with the mouse or the keyboard (arrows, page keys, or typing a name's first letters), picks
// its colour together with the entry's own text; taking the focus picks nothing.
class NamedColorList : public QListWidget {
    Q_OBJECT

public:
    explicit NamedColorList(QWidget* parent = nullptr);

    // The colour an entry carries.
    color::ColorValue entryColor(int row) const;

signals:
    void entryPicked(color::ColorValue value, const QString& text);

private:
    void pickSelectedEntry();
};

} // namespace pickers
