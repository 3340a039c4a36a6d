/*
 * Draws each text cell on the borrowed surface, at its x on the row's top edge and in the given
 * colour. Row start and end do nothing.
 */
#include "conversion/GlyphPainter.h"

namespace conversion {

GlyphPainter::GlyphPainter(platform::Surface &surface) : surface_(surface) {}

GlyphPainter::~GlyphPainter() = default;

void GlyphPainter::beginRow() {}

void GlyphPainter::draw(int x, QStringView text, int color)
{
    // The colour is set before every draw, since each cell may differ.
    surface_.setForeColor(color);
    surface_.drawText(x, 0, text.toString());
}

void GlyphPainter::endRow() {}

} // namespace conversion
