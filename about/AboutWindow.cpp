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

// The paragraphs of Label1 that the links finish.
constexpr qsizetype kMailParagraph = 0;
constexpr qsizetype kHomePageParagraph = 1;

} // namespace

AboutWindow::AboutWindow()
    : QWidget(nullptr, kWindowFlags) {
    using layout::toNearestPixels;
    using platform::placed;
    using twips::toPixels;

    setObjectName(QStringLiteral("about"));
    setWindowTitle(texts::kCaption.toString());
    setFixedSize(toPixels(layout::kWindow).size());
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_DeleteOnClose);

    auto* picture2 =
        placed(new platform::PictureBox(platform::PictureBox::Border::Sunken, this), "Picture2",
               toNearestPixels(layout::kPicture2), texts::kPicture2ToolTip.toString());
    picture2->setPicture(assets::photograph().toImage());
    auto* label2 = placed(new WrappedText(texts::kLabel2.toString(), this), "Label2",
                          toPixels(layout::kLabel2));
    // The layout was drawn for a smaller default font than most systems have today; rather than
    // lose its last lines below the box, the description comes down in size until it fits.
    label2->shrinkFontToFit(kSmallestDescriptionPointSize);

    auto* frame1 = placed(new QGroupBox(this), "Frame1", toPixels(layout::kFrame1));
    m_label1 = placed(new WrappedText(texts::kLabel1.toString(), frame1), "Label1",
                      toPixels(layout::kLabel1));
    // Made after Label1, the links lie in front of it and take the clicks on them.
    auto* label9 = placed(new LinkLabel(ContactMailAddress(), frame1), "Label9", {},
                          texts::kLabel9ToolTip.toString());
    auto* label10 = placed(new LinkLabel(HomePageHost(), frame1), "Label10", {}, HomePageToolTip());
    placeLink(label9, kMailParagraph);
    placeLink(label10, kHomePageParagraph);

    connect(label9, &LinkLabel::clicked, this, [this] { emit linkClicked(mailLinkAddress()); });
    connect(label10, &LinkLabel::clicked, this,
            [this] { emit linkClicked(homePageLinkAddress()); });
}

void AboutWindow::placeLink(LinkLabel* link, qsizetype paragraph) {
    const QFontMetricsF metrics(link->font());
    const QPointF end = m_label1->paragraphEnd(paragraph);
    const qreal left = end.x() + metrics.horizontalAdvance(QLatin1Char(' '));
    const qreal top = end.y() - metrics.ascent();
    const QPoint inFrame = m_label1->pos() + QPoint(qCeil(left), qRound(top));
    link->setGeometry(QRect(inFrame, link->captionSize()));
    link->raise();
}

} // namespace about
