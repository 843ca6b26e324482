/*
 * Finds the named colour at the least straight distance in CIELAB. The constructor converts the
 * name table once, and a query converts its own colour and scans every entry; index i means the
 * same colour in both tables.
 */
#include "NearestReference.h"

NearestByCie76::NearestByCie76() {
    for (std::size_t i = 0; i < m_named.size(); ++i)
        m_named[i] = color::labOf(color::ColorNameTable[i].value);
}

const color::NamedColor& NearestByCie76::nearest(color::ColorValue value) const {
    const color::LabColor lab = color::labOf(value);
    std::size_t best = 0;
    double bestSquare = 0;
    for (std::size_t i = 0; i < m_named.size(); ++i) {
        const double dl = lab.lightness - m_named[i].lightness;
        const double da = lab.a - m_named[i].a;
        const double db = lab.b - m_named[i].b;
        const double square = dl * dl + da * da + db * db;
        // Squares order the same way as distances, so no root is needed. The first entry seeds the
        // search, and on a tie the earlier one stays.
        if (i == 0 || square < bestSquare) {
            best = i;
            bestSquare = square;
        }
    }
    return color::ColorNameTable[best];
}
