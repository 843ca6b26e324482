#pragma once

#include <QFont>
#include <QTextLayout>
#include <QWidget>

#include <memory>
#include <vector>

namespace about {

// A label's text on a transparent background: each paragraph (the text split at CR LF) wrapped
// at word boundaries within the label's width, one line under the other from the top-left
// corner, in the label's font and its palette's text colour. It lays the lines out itself so
// that it can tell where each paragraph ends.
class WrappedText : public QWidget {
    Q_OBJECT

public:
    explicit WrappedText(const QString& text, QWidget* parent = nullptr);

    const QString& text() const { return m_text; }

    qsizetype paragraphCount() const { return static_cast<qsizetype>(m_paragraphs.size()); }

    // Where a paragraph's last character ends: x just after it, on its line, and y that line's
    // baseline, in the label's coordinates, for the label's present width and font.
    QPointF paragraphEnd(qsizetype paragraph) const;

    // The height of all the lines together.
    qreal textHeight() const;

    // Makes the font smaller, half a point at a time, until all the lines fit within the
    // label's height or the font has come down to smallestPointSize. A font that fits stays as
    // it is.
    void shrinkFontToFit(qreal smallestPointSize);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Lays the lines out again when the width or the font has changed since the last time.
    void layOut() const;

    QString m_text;
    std::vector<std::unique_ptr<QTextLayout>> m_paragraphs;
    mutable int m_laidOutWidth = -1;
    mutable QFont m_laidOutFont;
    mutable qreal m_textHeight = 0;
};

} // namespace about
