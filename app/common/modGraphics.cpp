#include "common/modGraphics.h"

#include <gmr/Error.h>

#include <algorithm>

namespace common {

PixelGrid::PixelGrid(int width, int height)
{
    if (width < 0 || height < 0)
        throw gmr::Error::invalidArgument();
    width_ = width;
    height_ = height;
    cells_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
}

// The surface's scanlines hold the same colours a 24-bit bottom-up copy
// would, so the grid is filled from them directly, top row first.
PixelGrid ReadPixelGrid(const platform::Surface &picture)
{
    const QImage &image = picture.image();
    if (image.isNull())
        throw gmr::Error::invalidArgument();
    PixelGrid grid(image.width(), image.height());
    const int w = grid.width();
    for (int y = 0; y < grid.height(); ++y) {
        const QRgb *from = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        PixelRec *to = grid.row(y);
        for (int x = 0; x < w; ++x) {
            const QRgb rgb = from[x];
            const std::int32_t r = qRed(rgb);
            const std::int32_t g = qGreen(rgb);
            const std::int32_t b = qBlue(rgb);
            to[x] = PixelRec{r, g, b, r | (g << 8) | (b << 16)};
        }
    }
    return grid;
}

// A component outside 0..255 is a caller's fault; it is reported as an
// overflow, as storing it into a byte would be. Rows already written stay.
void WritePixelGrid(platform::Surface &picture, const PixelGrid &grid, int xDest, int yDest)
{
    QImage &image = picture.image();
    if (image.isNull())
        throw gmr::Error::invalidArgument();
    const int gx = std::max(0, -xDest);
    const int gy = std::max(0, -yDest);
    const int right = static_cast<int>(std::min<qint64>(grid.width(), qint64(image.width()) - xDest));
    const int bottom = static_cast<int>(std::min<qint64>(grid.height(), qint64(image.height()) - yDest));
    if (gx >= right || gy >= bottom)
        return;
    for (int y = gy; y < bottom; ++y) {
        const PixelRec *from = grid.row(y);
        QRgb *to = reinterpret_cast<QRgb *>(image.scanLine(y + yDest)) + xDest;
        for (int x = gx; x < right; ++x) {
            const PixelRec &p = from[x];
            if ((p.R | p.G | p.B) & ~0xFF) {
                picture.markChanged();
                throw gmr::Error::overflow();
            }
            to[x] = qRgb(p.R, p.G, p.B);
        }
    }
    picture.markChanged();
}

} // namespace common
