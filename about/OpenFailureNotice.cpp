/*
 * Shows a message box without waiting for an answer: show returns at once, so the box lives on the
 * heap and is freed when it is closed or when its parent window goes.
 */
#include "OpenFailureNotice.h"

#include "AboutTexts.h"

#include <QMessageBox>

namespace about {

void showOpenFailureNotice(QWidget* window, const QUrl& address) {
    auto* notice = new QMessageBox(window);
    notice->setObjectName(QStringLiteral("openFailureNotice"));
    notice->setWindowTitle(texts::kCaption.toString());
    notice->setIcon(QMessageBox::Information);
    notice->setText(
        QStringLiteral("Не удалось открыть адрес\n%1\nЕго можно выделить и скопировать.")
            .arg(address.toString()));
    notice->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    notice->setStandardButtons(QMessageBox::Ok);
    notice->setAttribute(Qt::WA_DeleteOnClose);
    notice->setModal(false);
    notice->show();
}

} // namespace about
