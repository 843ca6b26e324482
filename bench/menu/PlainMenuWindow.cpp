/*
 * A right-click on the button arrives as customContextMenuRequested and leads to open(), which
 * makes the menu if there is none and pops it up.
 */
#include "PlainMenuWindow.h"

#include "window/MainWindowLayout.h"

#include <QMenu>
#include <QPushButton>

namespace {
// Clear of the centred main window, and of the menus it opens, on a screen of 1024 x 768.
constexpr QPoint kCorner{0, 0};
} // namespace

PlainMenuWindow::PlainMenuWindow(int entries)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    , m_entries(entries)
    , m_button(new QPushButton(QStringLiteral("Копировать"), this)) {
    setFixedSize(twips::toPixels(layout::kWindow.place).size());
    move(kCorner);
    m_button->setGeometry(twips::toPixels(layout::kCopyButton.place));
    m_button->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_button, &QWidget::customContextMenuRequested, this, &PlainMenuWindow::open);
}

void PlainMenuWindow::forgetMenu() {
    // The QPointer turns null with the deletion, which is how open() knows to build another; with
    // no menu this does nothing.
    delete m_menu;
}

void PlainMenuWindow::open(QPoint point) {
    if (m_menu == nullptr) {
        m_menu = new QMenu(this);
        for (int i = 1; i <= m_entries; ++i)
            m_menu->addAction(QStringLiteral("Пункт меню %1").arg(i));
    }
    // popup() returns at once, where exec() would wait here until the menu closed.
    m_menu->popup(m_button->mapToGlobal(point));
}
