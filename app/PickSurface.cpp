#include "PickSurface.h"

#include <QEvent>
#include <QWindow>

namespace {

// Between two tries at a keyboard that another program holds.
constexpr std::chrono::milliseconds kRetryInterval{10};

} // namespace

PickSurface::PickSurface()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus) {
    setObjectName(QStringLiteral("pickSurface"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(1, 1);
    move(-1, -1);
    m_retry.setInterval(kRetryInterval);
    connect(&m_retry, &QTimer::timeout, this, &PickSurface::tryTheKeyboard);
}

void PickSurface::showAndTakeKeyboard() {
    m_deadline = std::chrono::steady_clock::now() + kKeyboardPatience;
    winId();
    windowHandle()->installEventFilter(this);
    show();
}

bool PickSurface::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::Expose && !m_shown &&
        windowHandle()->isExposed()) {
        m_shown = true;
        tryTheKeyboard();
    }
    return QWidget::eventFilter(watched, event);
}

void PickSurface::tryTheKeyboard() {
    // The grab is the eyedropper's to keep and let go; this one only finds the keyboard free.
    // A second grab of the same window by the same program takes nothing more.
    if (windowHandle()->setKeyboardGrabEnabled(true)) {
        m_retry.stop();
        emit ready();
        return;
    }
    if (std::chrono::steady_clock::now() >= m_deadline) {
        m_retry.stop();
        emit keyboardHeld();
        return;
    }
    m_retry.start();
}
