#include "AboutWindow.h"

#include "AboutLayout.h"
#include "AboutTexts.h"
#include "LinkColor.h"
#include "about/AboutSettings.h"
#include "assets/Assets.h"
#include "platform/PlacedControl.h"
#include "platform/TextFit.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPicture>
#include <QToolTip>

#include <array>

namespace about {

namespace {

// A dialog frame with a caption and a close button, no minimise or maximise button; a tool
// window stays out of the task bar.
constexpr Qt::WindowFlags kWindowFlags =
    Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// A link and the sentence it finishes, one blank after the sentence's last word.
struct SentenceLink {
    QStringView sentence;
    QStringView caption;
    QStringView address;
};

constexpr std::array<SentenceLink, 2> kSentenceLinks = {{
    {texts::kMailSentence, settings::ContactMailAddress, settings::MailLinkAddress},
    {texts::kHomePageSentence, settings::HomePageHost, settings::HomePageLinkAddress},
}};

// One paragraph a sentence, with no room between them; the links unadorned, in their colour.
QString sentencesWithLinks(const QColor& linkColor) {
    QString html;
    for (const SentenceLink& link : kSentenceLinks)
        html += QStringLiteral("<p style=\"margin:0\">%1 <a href=\"%2\" style=\"color:%3; "
                               "text-decoration:none\">%4</a></p>")
                    .arg(link.sentence.toString().toHtmlEscaped(),
                         link.address.toString().toHtmlEscaped(), linkColor.name(),
                         link.caption.toString().toHtmlEscaped());
    return html;
}

QString toolTipOf(const QString& address) {
    if (address == settings::MailLinkAddress)
        return texts::kMailLinkToolTip.toString();
    if (address == settings::HomePageLinkAddress)
        return QLatin1Char(' ') + settings::AuthorName.toString() + QLatin1Char(' ');
    return {};
}

// The photograph as a picture for a label to replay. At a screen scale above 1 each of its
// pixels then keeps its own colour on the screen's pixels it covers, where a label would smooth
// a pixmap over them.
QPicture photographPicture() {
    QPicture picture;
    QPainter painter(&picture);
    painter.drawPixmap(0, 0, assets::photograph());
    return picture;
}

// A label whose text wraps at word boundaries from its top-left corner.
QLabel* wrapping(QLabel* label, Qt::TextFormat format) {
    label->setTextFormat(format);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// Makes the container's font, and so its texts', smaller until the label's lines fit within the
// room given, in pixels from the label's top.
void shrinkUntilTheLinesFit(QWidget* container, const QLabel* label, int room) {
    container->setFont(platform::shrunkToFit(container->font(), [&](const QFont& font) {
        container->setFont(font);
        return label->heightForWidth(label->width()) <= room;
    }));
}

} // namespace

AboutWindow::AboutWindow()
    : QWidget(nullptr, kWindowFlags) {
    setObjectName(QStringLiteral("aboutWindow"));
    setWindowTitle(texts::kCaption.toString());
    setFixedSize(twips::toPixels(layout::kWindow).size());
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(platform::designFont(QApplication::font()));

    using platform::placed;
    auto* photo = placed(new QLabel(this), QStringLiteral("photo"), layout::kPhoto,
                         texts::kPhotoToolTip.toString());
    photo->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    photo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    photo->setPicture(photographPicture());

    auto* description =
        placed(wrapping(new QLabel(texts::kDescription.toString(), this), Qt::PlainText),
               QStringLiteral("description"), layout::kDescription);
    // Rather than lose its last lines below the box, the description comes down in size until
    // it fits.
    shrinkUntilTheLinesFit(description, description, description->height());

    auto* linksFrame =
        placed(new QGroupBox(this), QStringLiteral("linksFrame"), layout::kLinksFrame);
    m_linkSentences = placed(wrapping(new QLabel(linksFrame), Qt::RichText),
                             QStringLiteral("linkSentences"), layout::kLinkSentences);
    // A click on a link opens it and nothing else; the label offers no menu of its own.
    m_linkSentences->setContextMenuPolicy(Qt::NoContextMenu);
    showLinkSentences();
    // The sentences and their links come down in size together until they show whole inside
    // the frame, whose lower edge cuts the sentences' box.
    const int room = qMin(m_linkSentences->height(),
                          linksFrame->contentsRect().bottom() + 1 - m_linkSentences->y());
    shrinkUntilTheLinesFit(linksFrame, m_linkSentences, room);

    connect(m_linkSentences, &QLabel::linkActivated, this,
            [this](const QString& address) { emit linkClicked(QUrl(address)); });
    connect(m_linkSentences, &QLabel::linkHovered, this, &AboutWindow::showLinkToolTip);
}

void AboutWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange && m_linkSentences != nullptr)
        showLinkSentences();
    QWidget::changeEvent(event);
}

void AboutWindow::showLinkSentences() {
    // The sentences take the window's palette; they may not have been told of a new one yet.
    m_linkSentences->setText(sentencesWithLinks(linkColorOn(palette())));
}

void AboutWindow::showLinkToolTip(const QString& address) {
    const QString toolTip = toolTipOf(address);
    if (toolTip == m_linkSentences->toolTip())
        return;
    // A tooltip on show belongs to the part of the sentences the pointer has just left.
    QToolTip::hideText();
    m_linkSentences->setToolTip(toolTip);
}

} // namespace about
