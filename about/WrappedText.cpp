/*
 * Lays out and paints wrapped paragraphs, with one QTextLayout for each. The constructor splits
 * the text, reserveAfter can lengthen a paragraph by an invisible caption, and reservedRect,
 * textHeight and paintEvent call layOut before they use line positions. layOut keeps its result
 * until the width, the font or a reservation changes.
 */
#include "WrappedText.h"

#include "platform/TextFit.h"

#include <QPainter>
#include <QTextOption>

namespace about {

namespace {
const QString kParagraphBreak = QStringLiteral("\r\n");
} // namespace

WrappedText::WrappedText(const QString& text, QWidget* parent)
    : QWidget(parent)
    , m_text(text) {
    // Both vectors grow together, so one paragraph index, counted from 0, serves both; an empty
    // text still gives one empty paragraph.
    for (const QString& paragraph : text.split(kParagraphBreak)) {
        m_paragraphs.push_back(std::make_unique<QTextLayout>(paragraph));
        m_ownLengths.push_back(paragraph.size());
    }
}

void WrappedText::reserveAfter(qsizetype paragraph, const QString& caption) {
    QTextLayout& layout = *m_paragraphs.at(static_cast<std::size_t>(paragraph));
    const qsizetype own = m_ownLengths.at(static_cast<std::size_t>(paragraph));
    // Starts again from the paragraph's own text, so a second call replaces the caption. With own
    // = 5 and a caption of 3 characters, the text has 9 and the unseen range starts at 6.
    layout.setText(layout.text().left(own) + QLatin1Char(' ') + caption);
    // The caption takes its room in the flow but leaves no ink.
    QTextLayout::FormatRange unseen;
    unseen.start = static_cast<int>(own + 1);
    unseen.length = static_cast<int>(caption.size());
    unseen.format.setForeground(Qt::transparent);
    layout.setFormats({unseen});
    // No widget has a width of -1, so the next layOut runs even though width and font are
    // unchanged.
    m_laidOutWidth = -1;
    update();
}

QRectF WrappedText::reservedRect(qsizetype paragraph) const {
    layOut();
    const QTextLayout& layout = *m_paragraphs.at(static_cast<std::size_t>(paragraph));
    const int start = static_cast<int>(m_ownLengths.at(static_cast<std::size_t>(paragraph)) + 1);
    const int end = static_cast<int>(layout.text().size());
    const QTextLine line = layout.lineForTextPosition(start);
    const qreal left = line.cursorToX(start);
    return {left, line.y(), line.cursorToX(end) - left, line.height()};
}

qreal WrappedText::textHeight() const {
    layOut();
    return m_textHeight;
}

void WrappedText::shrinkFontToFit() {
    // Each candidate goes onto the label itself, because textHeight measures in the label's own
    // font.
    platform::shrunkToFit(font(), [this](const QFont& candidate) {
        setFont(candidate);
        return textHeight() <= height();
    });
}

void WrappedText::layOut() const {
    if (width() == m_laidOutWidth && font() == m_laidOutFont)
        return;
    m_laidOutWidth = width();
    m_laidOutFont = font();

    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    qreal top = 0;
    for (const std::unique_ptr<QTextLayout>& layout : m_paragraphs) {
        layout->setFont(m_laidOutFont);
        layout->setTextOption(option);
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(m_laidOutWidth);
            // top runs on from one paragraph to the next, so the positions are already the label's
            // coordinates and paintEvent draws each layout at (0, 0).
            line.setPosition(QPointF(0, top));
            // The font's leading goes below each line, so that every baseline lies at the line's
            // top plus its ascent.
            top += line.height() + qMax(qreal(0), line.leading());
        }
        layout->endLayout();
    }
    m_textHeight = top;
}

void WrappedText::paintEvent(QPaintEvent*) {
    layOut();
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    for (const std::unique_ptr<QTextLayout>& layout : m_paragraphs)
        layout->draw(&painter, QPointF(0, 0));
}

} // namespace about
