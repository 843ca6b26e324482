#pragma once

#include "CopyAsEntries.h"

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
class CopyAsMenu : public QObject {
    Q_OBJECT

public:
    explicit CopyAsMenu(QObject* parent = nullptr);
    ~CopyAsMenu() override;

    void openOn(QWidget* widget);
    // The colour on show, which the menu writes from its next opening on.
    void setColor(const CopyAsColor& shown) { m_shown = shown; }

    // The menu, once it has been opened; nullptr until then.
    QMenu* menu() const { return m_menu; }

signals:
    // The user chose an entry: the text it copies.
    void textChosen(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Opens the menu at a point of the widget.
    void open(QWidget* over, QPoint point);
    void fill(const CopyAsEntries& entries);

    CopyAsColor m_shown;
    QPointer<QMenu> m_menu;
};

} // namespace output
