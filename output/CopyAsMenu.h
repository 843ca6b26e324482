#pragma once

#include "CopyAsEntries.h"

#include <QList>
#include <QMenu>
#include <QObject>
#include <QPointer>

namespace output {

// The "copy as" menu: the colour on show in every form that code and web pages write it in, each
// entry saying where the form is written and, beside that, the colour in it. It opens, in place
// of a widget's own context menu, on a right-click on each widget it is given, and on the Menu
// key or Shift+F10 while one of them has the keyboard focus. It is made when it is first opened,
// and filled at every opening from the colour it was last given. Choosing an entry tells its
// text.
//
// Its first line, which copies nothing, gives the contrast of the colour on show against white
// and black; after the forms come the colours shown since start, each with a swatch, its hex
// code and its contrast with the colour on show. Choosing one of those tells its colour.
class CopyAsMenu : public QObject {
    Q_OBJECT

public:
    explicit CopyAsMenu(QObject* parent = nullptr);
    ~CopyAsMenu() override;

    void openOn(QWidget* widget);
    // The colour on show, which the menu writes from its next opening on.
    void setColor(const CopyAsColor& shown) { m_shown = shown; }
    // The colours shown since start, newest first, which the menu offers from its next opening on.
    void setRecentColors(const QList<color::ColorValue>& recent) { m_recent = recent; }

    // The menu, once it has been opened; nullptr until then.
    QMenu* menu() const { return m_menu; }

signals:
    // The user chose an entry: the text it copies.
    void textChosen(const QString& text);
    // The user chose a colour shown before: the colour.
    void colorChosen(color::ColorValue value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Opens the menu at a point of the widget.
    void open(QWidget* over, QPoint point);
    void fill(const CopyAsEntries& entries);
    void addRecentColors();
    void choose(const QAction& entry);

    CopyAsColor m_shown;
    QList<color::ColorValue> m_recent;
    QPointer<QMenu> m_menu;
};

} // namespace output
