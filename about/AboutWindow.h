#pragma once

#include <QUrl>
#include <QWidget>

namespace about {

class LinkLabel;
class WrappedText;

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

private:
    // Puts each link where its sentence keeps room for it: one blank after the word that ends
    // the sentence, on that word's line or, where it does not fit there, the next.
    void placeLinks();
    void placeLink(LinkLabel* link, qsizetype paragraph);
    // Whether the sentences fit their box, and both links lie whole inside the frame.
    bool linksShowWhole() const;

    QWidget* m_linksFrame = nullptr;
    WrappedText* m_linkSentences = nullptr;
    LinkLabel* m_mailLink = nullptr;
    LinkLabel* m_homePageLink = nullptr;
};

} // namespace about
