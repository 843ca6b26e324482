#include "WrappedText.h"

#include <QFontInfo>
#include <QPainter>
#include <QTextOption>

namespace about {

namespace {
const QString kParagraphBreak = QStringLiteral("\r\n");
constexpr qreal kShrinkStep = 0.5; // points
} // namespace

WrappedText::WrappedText(const QString& text, QWidget* parent)
    : QWidget(parent)
    , m_text(text) {
    for (const QString& paragraph : text.split(kParagraphBreak))
        m_paragraphs.push_back(std::make_unique<QTextLayout>(paragraph));
}

QPointF WrappedText::paragraphEnd(qsizetype paragraph) const {
    layOut();
    const QTextLayout& layout = *m_paragraphs.at(static_cast<std::size_t>(paragraph));
    const int end = static_cast<int>(layout.text().size());
    const QTextLine line = layout.lineAt(layout.lineCount() - 1);
    return {line.cursorToX(end), line.y() + line.ascent()};
}

qreal WrappedText::textHeight() const {
    layOut();
    return m_textHeight;
}

void WrappedText::shrinkFontToFit(qreal smallestPointSize) {
    QFont smaller = font();
    // A font given in pixels has no point size; its size in points on this screen stands in.
    if (smaller.pointSizeF() <= 0)
        smaller.setPointSizeF(QFontInfo(smaller).pointSizeF());
    while (textHeight() > height() && smaller.pointSizeF() - kShrinkStep >= smallestPointSize) {
        smaller.setPointSizeF(smaller.pointSizeF() - kShrinkStep);
        setFont(smaller);
    }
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
