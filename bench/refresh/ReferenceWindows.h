#pragma once

#include <QWidget>

class QLineEdit;

// What the main window's figures are set against, shown beside it on the same screen: a blank
// border-less window of the main window's size, and a window holding one line edit of the
// decimal box's size. Neither overlaps the main window, which stands centred.
class ReferenceWindows {
public:
    ReferenceWindows();

    QWidget* blank() { return &m_blank; }
    QLineEdit* box() const { return m_box; }
    bool exposed();

private:
    QWidget m_blank;
    QWidget m_boxWindow;
    QLineEdit* m_box = nullptr;
};
