#pragma once

#include "platform/ClickArea.h"

namespace about {

// A link: its caption in pure blue on a transparent background, the hand cursor over it, and a
// Click (a press and a release of the left button on it). The caption's baseline lies at the
// font's ascent below the top, so a link placed with its top one ascent above a line's baseline
// writes on that line.
class LinkLabel : public platform::ClickArea {
    Q_OBJECT

public:
    explicit LinkLabel(const QString& caption, QWidget* parent = nullptr);

    const QString& caption() const { return m_caption; }

    // As wide as the caption and as high as a line of its font.
    QSize captionSize() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;
};

} // namespace about
