#include "AboutWindow.h"

#include "AboutAddresses.h"
#include "AboutLayout.h"
#include "AboutTexts.h"
#include "LinkLabel.h"
#include "WrappedText.h"
#include "assets/Assets.h"
#include "platform/PictureBox.h"
#include "platform/Placed.h"
#include "platform/TextFit.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QtMath>

namespace about {

namespace {

// A dialog frame with a caption and a close button, no minimise or maximise button; a tool
// window stays out of the task bar.
constexpr Qt::WindowFlags kWindowFlags =
    Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// The paragraphs of the two sentences that the links finish.
constexpr qsizetype kMailParagraph = 0;
constexpr qsizetype kHomePageParagraph = 1;

} // namespace

AboutWindow::AboutWindow()
    : QWidget(nullptr, kWindowFlags) {
    using platform::placed;
    using twips::toPixels;

    setObjectName(QStringLiteral("aboutWindow"));
    setWindowTitle(texts::kCaption.toString());
    setFixedSize(toPixels(layout::kWindow).size());
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(platform::designFont(QApplication::font()));

    auto* photo = placed(new platform::PictureBox(platform::PictureBox::Border::Sunken, this),
                         "photo", toPixels(layout::kPhoto), texts::kPhotoToolTip.toString());
    photo->setPicture(assets::photograph().toImage());
    auto* description = placed(new WrappedText(texts::kDescription.toString(), this), "description",
                               toPixels(layout::kDescription));
    // Rather than lose its last lines below the box, the description comes down in size until
    // it fits.
    description->shrinkFontToFit();

    m_linksFrame = placed(new QGroupBox(this), "linksFrame", toPixels(layout::kLinksFrame));
    m_linkSentences = placed(new WrappedText(texts::kLinkSentences.toString(), m_linksFrame),
                             "linkSentences", toPixels(layout::kLinkSentences));
    // Made after the sentences, the links lie in front of them and take the clicks on them.
    m_mailLink = placed(new LinkLabel(ContactMailAddress(), m_linksFrame), "mailLink", {},
                        texts::kMailLinkToolTip.toString());
    m_homePageLink =
        placed(new LinkLabel(HomePageHost(), m_linksFrame), "homePageLink", {}, HomePageToolTip());
    m_linkSentences->reserveAfter(kMailParagraph, m_mailLink->caption());
    m_linkSentences->reserveAfter(kHomePageParagraph, m_homePageLink->caption());
    // The sentences and their links come down in size together until both links show whole
    // inside the frame.
    platform::shrunkToFit(m_linksFrame->font(), [this](const QFont& font) {
        m_linksFrame->setFont(font);
        placeLinks();
        return linksShowWhole();
    });

    connect(m_mailLink, &LinkLabel::clicked, this, [this] { emit linkClicked(mailLinkAddress()); });
    connect(m_homePageLink, &LinkLabel::clicked, this,
            [this] { emit linkClicked(homePageLinkAddress()); });
}

void AboutWindow::placeLinks() {
    placeLink(m_mailLink, kMailParagraph);
    placeLink(m_homePageLink, kHomePageParagraph);
}

bool AboutWindow::linksShowWhole() const {
    const QRect room = m_linksFrame->contentsRect();
    return m_linkSentences->textHeight() <= m_linkSentences->height() &&
           room.contains(m_mailLink->geometry()) && room.contains(m_homePageLink->geometry());
}

void AboutWindow::placeLink(LinkLabel* link, qsizetype paragraph) {
    // The room the sentences keep for the link: its caption writes on that line's baseline.
    const QRectF room = m_linkSentences->reservedRect(paragraph);
    const QPoint inFrame = m_linkSentences->pos() + QPoint(qCeil(room.left()), qRound(room.top()));
    link->setGeometry(QRect(inFrame, link->captionSize()));
    link->raise();
}

} // namespace about
