#include "ReferenceWindows.h"

#include "window/MainWindowLayout.h"

#include <QLineEdit>
#include <QTest>

namespace {
// Top-left corners on the screen, clear of the centred main window on any screen that holds
// three such windows side by side.
constexpr QPoint kBlankCorner{0, 0};
constexpr QPoint kBoxWindowCorner{0, twips::toPixels(layout::kWindow.place.height) + 20};
} // namespace

ReferenceWindows::ReferenceWindows()
    : m_blank(nullptr, Qt::Window | Qt::FramelessWindowHint)
    , m_boxWindow(nullptr, Qt::Window | Qt::FramelessWindowHint)
    , m_box(new QLineEdit(&m_boxWindow)) {
    m_blank.setFixedSize(twips::toPixels(layout::kWindow.place).size());
    m_blank.move(kBlankCorner);

    const QRect boxPlace = twips::toPixels(layout::kDecimalBox.place);
    m_box->setGeometry(QRect(QPoint(0, 0), boxPlace.size()));
    m_box->setReadOnly(true);
    m_boxWindow.setFixedSize(boxPlace.size());
    m_boxWindow.move(kBoxWindowCorner);

    m_blank.show();
    m_boxWindow.show();
}

bool ReferenceWindows::exposed() {
    return QTest::qWaitForWindowExposed(&m_blank) && QTest::qWaitForWindowExposed(&m_boxWindow);
}
