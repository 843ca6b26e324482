#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

namespace reliability {

// The messages an about box shows, oldest first.
inline QList<QMessageBox*> shownNotices(QWidget* about) {
    QList<QMessageBox*> shown;
    for (QMessageBox* notice : about->findChildren<QMessageBox*>())
        if (notice->isVisible())
            shown << notice;
    return shown;
}

// Every about box window that exists, shown or not yet deleted.
inline int aboutWindowsInExistence() {
    int count = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("aboutWindow"))
            ++count;
    return count;
}

} // namespace reliability
