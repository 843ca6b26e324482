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

    // Keeps room at the end of a paragraph, one blank after its last word, for a caption that
    // another widget draws there: the caption flows with the paragraph's words, on their line
    // where it fits and at the start of the next where it does not, but is not drawn here.
    void reserveAfter(qsizetype paragraph, const QString& caption);

    // Where the caption reserved after a paragraph stands, in the label's coordinates: its left
    // edge, its line's top and height, and its width. Only for a paragraph that has room
    // reserved after it.
    QRectF reservedRect(qsizetype paragraph) const;

    // The height of all the lines together.
    qreal textHeight() const;

    // Makes the font smaller, half a point at a time, until all the lines fit within the
    // label's height or the font has come down to the smallest that reads with ease. A font
    // that fits stays as it is.
    void shrinkFontToFit();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Lays the lines out again when the width or the font has changed since the last time.
    void layOut() const;

    QString m_text;
    std::vector<std::unique_ptr<QTextLayout>> m_paragraphs;
    // The length of each paragraph's own text, before any room reserved after it.
    std::vector<qsizetype> m_ownLengths;
    mutable int m_laidOutWidth = -1;
    mutable QFont m_laidOutFont;
    mutable qreal m_textHeight = 0;
};

} // namespace about
