#pragma once

#include <QPointer>
#include <QWidget>

class QMenu;
class QPushButton;

// What the menu's opening is set against: a border-less window beside the main window, with a
// button where the main window has «Копировать», whose right-click opens a QMenu of plain entries,
// one short line each. Like the copy-as menu, the QMenu is made at its first opening and kept.
class PlainMenuWindow : public QWidget {
public:
    explicit PlainMenuWindow(int entries);

    QPushButton* button() const { return m_button; }
    int entries() const { return m_entries; }
    QMenu* menu() const { return m_menu; }
    // The next opening makes the QMenu anew, as a first opening does.
    void forgetMenu();

private:
    void open(QPoint point);

    int m_entries;
    QPushButton* m_button = nullptr;
    QPointer<QMenu> m_menu;
};
