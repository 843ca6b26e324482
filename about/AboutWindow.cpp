#include "AboutWindow.h"

#include "AboutAddresses.h"
#include "AboutLayout.h"
#include "AboutTexts.h"
#include "LinkLabel.h"
#include "WrappedText.h"
#include "assets/Assets.h"
#include "platform/PictureBox.h"
#include "platform/Placed.h"

#include <QFontMetricsF>
#include <QGroupBox>
#include <QtMath>

namespace about {

namespace {

// A dialog frame with a caption and a close button, no minimise or maximise button; a tool
// window stays out of the task bar.
constexpr Qt::WindowFlags kWindowFlags =
    Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// How far the description may shrink to fit its box, and still be read with ease.
constexpr qreal kSmallestDescriptionPointSize = 6.5;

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

    auto* photo = placed(new platform::PictureBox(platform::PictureBox::Border::Sunken, this),
                         "photo", toPixels(layout::kPhoto), texts::kPhotoToolTip.toString());
    photo->setPicture(assets::photograph().toImage());
    auto* description = placed(new WrappedText(texts::kDescription.toString(), this), "description",
                               toPixels(layout::kDescription));
    // The layout was drawn for a smaller default font than most systems have today; rather than
    // lose its last lines below the box, the description comes down in size until it fits.
    description->shrinkFontToFit(kSmallestDescriptionPointSize);

    auto* linksFrame = placed(new QGroupBox(this), "linksFrame", toPixels(layout::kLinksFrame));
    m_linkSentences = placed(new WrappedText(texts::kLinkSentences.toString(), linksFrame),
                             "linkSentences", toPixels(layout::kLinkSentences));
    // Made after the sentences, the links lie in front of them and take the clicks on them.
    auto* mailLink = placed(new LinkLabel(ContactMailAddress(), linksFrame), "mailLink", {},
                            texts::kMailLinkToolTip.toString());
    auto* homePageLink =
        placed(new LinkLabel(HomePageHost(), linksFrame), "homePageLink", {}, HomePageToolTip());
    placeLink(mailLink, kMailParagraph);
    placeLink(homePageLink, kHomePageParagraph);

    connect(mailLink, &LinkLabel::clicked, this, [this] { emit linkClicked(mailLinkAddress()); });
    connect(homePageLink, &LinkLabel::clicked, this,
            [this] { emit linkClicked(homePageLinkAddress()); });
}

void AboutWindow::placeLink(LinkLabel* link, qsizetype paragraph) {
    const QFontMetricsF metrics(link->font());
    const QPointF end = m_linkSentences->paragraphEnd(paragraph);
    const qreal left = end.x() + metrics.horizontalAdvance(QLatin1Char(' '));
    const qreal top = end.y() - metrics.ascent();
    const QPoint inFrame = m_linkSentences->pos() + QPoint(qCeil(left), qRound(top));
    link->setGeometry(QRect(inFrame, link->captionSize()));
    link->raise();
}

} // namespace about
