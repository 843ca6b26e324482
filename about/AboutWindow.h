#pragma once

#include <QUrl>
#include <QWidget>

class QLabel;

namespace about {

// The about box's window: a fixed-size dialog with a close button only, left out of the task
// bar and owned by no other window, built from its layout. It never ends the program and is
// deleted when the user closes it. Its one job besides showing is to tell of a link click.
class AboutWindow : public QWidget {
    Q_OBJECT

public:
    AboutWindow();

signals:
    // The user has clicked a link; the address is the one that link opens.
    void linkClicked(const QUrl& address);

protected:
    // A new palette (the desktop's theme switched) may call for another link colour.
    void changeEvent(QEvent* event) override;

private:
    // Writes the two sentences, each with its link at its end, the links in the colour that reads
    // on the palette.
    void showLinkSentences();
    // The pointer has come onto a link, or off the links (an empty address): the sentences take
    // that link's tooltip, or none.
    void showLinkToolTip(const QString& address);

    QLabel* m_linkSentences = nullptr;
};

} // namespace about
