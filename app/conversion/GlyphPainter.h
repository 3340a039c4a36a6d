#pragma once

// Draws the cells of one text row onto the BMP drawing surface.

#include <platform/Surface.h>

#include <QStringView>

namespace conversion {

class GlyphPainter {
public:
    explicit GlyphPainter(platform::Surface &surface);
    ~GlyphPainter();

    // The row surface has just been cleared to its background colour.
    void beginRow();
    // Draws text with its top-left corner at (x, 0) in color (0x00BBGGRR).
    void draw(int x, QStringView text, int color);
    void endRow();

private:
    platform::Surface &surface_;
};

} // namespace conversion
