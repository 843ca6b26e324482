#pragma once

class QPainter;
class QRect;

namespace pickers {

// The swatch grid's picture, 240 x 82 pixels from the painter's origin: uniform cells in the
// colours of the named-colour table, with no border, gap or text between them. It is painted
// straight from the table whenever the view paints, so no bitmap need be kept.
void paintSwatchCells(QPainter& painter);

// The cell of swatch 1 to 140 in that picture: where its colour shows.
QRect swatchCell(int number);

} // namespace pickers
