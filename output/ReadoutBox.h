#pragma once

#include <QLineEdit>

namespace output {

// A read-only box for one readout of the colour on show: the user can read and select its text
// but not edit it. Each new text is told to a screen reader as QLineEdit tells any, the old text
// removed and the new one inserted, which reaches AT-SPI as its text-changed events.
class ReadoutBox : public QLineEdit {
    Q_OBJECT

public:
    explicit ReadoutBox(QWidget* parent = nullptr);

    // Shows the text from its beginning; QLineEdit would scroll a text wider than the box to
    // its end.
    void showText(const QString& text);

    // Whether the text would show whole in the box, in the font given.
    bool showsWhole(const QString& text, const QFont& font) const;

    // Lets the text use the whole inside of the frame, for boxes too narrow to spare
    // QLineEdit's own inner margins.
    void useWholeWidth();
};

} // namespace output
