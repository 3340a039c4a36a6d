/*
 * Gives an effect one raster that holds the source's pixels, and later puts the result on the
 * destination. The constructor checks both surfaces and picks the destination's own rows when the
 * result fits them in place, or else a scratch image of the source's size. It then copies the
 * source in. commit copies any scratch back, clipped, and marks the destination changed.
 */
#include "imageeditor/engine/WorkRaster.h"

#include <gmr/Error.h>

#include <algorithm>
#include <cstring>

namespace imageeditor {

namespace {

Raster rasterOf(QImage &image)
{
    uchar *bits = image.bits(); // detaches before any row is written
    return Raster{bits, image.bytesPerLine(), image.width(), image.height()};
}

void copyRows(const ConstRaster &from, const Raster &to)
{
    // Copies only the overlap, one row at a time, because the two strides may differ.
    const int w = std::min(from.width, to.width);
    const int h = std::min(from.height, to.height);
    for (int y = 0; y < h; ++y)
        std::memcpy(to.row(y), from.row(y), sizeof(QRgb) * static_cast<std::size_t>(w));
}

} // namespace

ConstRaster ReadRaster(const platform::Surface &picture)
{
    const QImage &image = picture.image();
    if (image.isNull())
        throw gmr::Error::invalidArgument();
    return ConstRaster{image.constBits(), image.bytesPerLine(), image.width(), image.height()};
}

Raster WriteRaster(platform::Surface &picture)
{
    QImage &image = picture.image();
    if (image.isNull())
        throw gmr::Error::invalidArgument();
    return rasterOf(image);
}

WorkRaster::WorkRaster(const platform::Surface &source, platform::Surface &destination) : destination_(destination)
{
    const ConstRaster from = ReadRaster(source);
    if (destination.image().isNull())
        throw gmr::Error::invalidArgument();
    // Source and destination are one surface whose rows already hold the source's pixels, so
    // nothing is copied.
    if (&source == &destination) {
        raster_ = WriteRaster(destination);
        return;
    }
    if (destination.width() == from.width && destination.height() == from.height) {
        raster_ = WriteRaster(destination);
    } else {
        scratch_ = QImage(from.width, from.height, QImage::Format_RGB32);
        // A null image here means the scratch could not be created at that size, which is reported
        // as overflow.
        if (scratch_.isNull())
            throw gmr::Error::overflow();
        raster_ = rasterOf(scratch_);
    }
    // Reads from the source after the destination detached, so a source
    // that shared its rows with the destination still shows its own.
    copyRows(ReadRaster(source), raster_);
}

void WorkRaster::commit()
{
    if (!scratch_.isNull()) {
        const QImage &done = scratch_;
        copyRows(ConstRaster{done.constBits(), done.bytesPerLine(), done.width(), done.height()},
                 WriteRaster(destination_));
    }
    destination_.markChanged();
}

} // namespace imageeditor
