#pragma once

// The floor of Word Art: the least any rasterizer must do for a text is
// measure it, size the surface when it must, clear it, draw the text once
// and read its rectangle once. The count of black pixels keeps the read.

#include <platform/Surface.h>

#include <QImage>

namespace bench {

inline int DrawOnceAndCountInk(platform::Surface &surface, const QString &text, int extraWidth, int extraHeight)
{
    const int w = surface.textWidth(text);
    const int h = surface.textHeight(text);
    if (surface.width() != w + extraWidth || surface.height() != h + extraHeight)
        surface.resize(w + extraWidth, h + extraHeight);
    surface.clear();
    surface.drawText(20, 20, text);
    const QImage &image = surface.image();
    int ink = 0;
    for (int y = 0; y <= h; ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(image.constScanLine(20 + y)) + 20;
        for (int x = 0; x <= w; ++x)
            ink += (row[x] & 0xFFFFFFu) == 0;
    }
    return ink;
}

} // namespace bench
