#pragma once

#include <QFont>
#include <QStringList>

#include <functional>

class QAbstractButton;
class QWidget;

// The windows are laid out in fixed places and sizes, drawn for a small face of 8 points at
// 96 dots per inch. Their texts take the desktop's font family, so that the program looks at
// home there, at that design size rather than at whatever size the desktop prefers; a control
// whose texts still do not fit it comes down in size by half points, to a floor that can still
// be read with ease.
namespace platform {

// Sizes in points as they measure at 96 dots per inch.
inline constexpr qreal kDesignPointSize = 8;
inline constexpr qreal kLegiblePointSize = 6.5;
inline constexpr qreal kShrinkStep = 0.5;

// The desktop's font family, at the design size, whatever the screen's logical density.
QFont designFont(const QFont& desktopFont);

// The font made smaller, half a point at a time, until fits() holds or it has come down to the
// smallest size that reads with ease. A font that fits stays as it is. fits() is not asked about
// that smallest size: it is taken whatever the answer.
QFont shrunkToFit(QFont font, const std::function<bool(const QFont&)>& fits);

// A fits() for shrunkToFit() that holds when check() holds for every one of the texts. One text
// that does not fit refuses a size for all of them, so the longest texts are tried first, and the
// one refused at a size is tried first at the next; a size is taken only once every text fits.
std::function<bool(const QFont&)>
everyTextFits(QStringList texts, std::function<bool(const QString&, const QFont&)> check);

// How wide a text's ink may reach, in pixels: a last glyph may stand out past its advance.
int inkWidth(const QFont& font, const QString& text);

// Whether a button's caption shows whole inside it, with a little room at either side.
bool captionFits(const QAbstractButton* button, const QFont& font);

// Gives a control the largest font, from its own down, with which every one of its texts fits.
void shrinkToFit(QWidget* control, const std::function<bool(const QFont&)>& fits);

// The same for a control whose fits() measures many texts. Where a size draws in the same face
// as the smallest, every text measures the same at each size from there down, so the control
// takes that size without asking fits(): it is the one if the texts fit there, and draws as the
// one if they do not.
void shrinkToFitByFace(QWidget* control, const std::function<bool(const QFont&)>& fits);

// The same for controls side by side that do the same job, so that they keep one size: the
// largest font, from the first one's down, with which each of them fits.
void shrinkTogether(const QList<QWidget*>& controls,
                    const std::function<bool(const QWidget*, const QFont&)>& fits);

} // namespace platform
