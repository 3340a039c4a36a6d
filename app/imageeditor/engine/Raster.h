#pragma once

// Direct access to the 32-bit rows of a picture surface. Effects read and
// write components here instead of through a separate pixel grid: the rows
// hold exactly the values a grid would, so the results are the same.

#include <platform/Colour.h>

#include <QImage>
#include <QRgb>

namespace imageeditor {

struct Raster {
    uchar *bits = nullptr;
    qsizetype stride = 0;
    int width = 0;
    int height = 0;

    QRgb *row(int y) const { return reinterpret_cast<QRgb *>(bits + y * stride); }
};

struct ConstRaster {
    const uchar *bits = nullptr;
    qsizetype stride = 0;
    int width = 0;
    int height = 0;

    const QRgb *row(int y) const { return reinterpret_cast<const QRgb *>(bits + y * stride); }
};

// Components 0..255 into an opaque surface pixel.
inline QRgb packRgb(int r, int g, int b)
{
    return 0xFF000000u | static_cast<QRgb>(r) << 16 | static_cast<QRgb>(g) << 8 | static_cast<QRgb>(b);
}

// Pixel of the colour R + 256·G + 65536·B.
inline QRgb packColor(int color)
{
    const platform::Colour c = platform::Colour::fromBgr(color);
    return packRgb(c.r, c.g, c.b);
}

} // namespace imageeditor
