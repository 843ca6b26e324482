#pragma once

#include <QObject>

class ColorRefresh;
class QListWidget;
struct Form1Controls;
struct Form1State;

namespace pickers {

// The list view: the named colours by their texts. Selecting an entry, with the mouse or the
// keyboard, picks its colour and shows the entry's own text as the name. The pick does the
// refresh work itself, in an order of its own: it sets LastColor and looks no name up.
class NamedColorList : public QObject {
    Q_OBJECT

public:
    NamedColorList(Form1State& state, ColorRefresh& refresh, const Form1Controls& ui,
                   QObject* parent = nullptr);

private:
    void pickSelectedEntry();

    Form1State& m_state;
    ColorRefresh& m_refresh;
    const Form1Controls& m_ui;
};

} // namespace pickers
