#pragma once

// The picture an effect changes: the source's pixels, worked on in the
// destination's own rows when both have one size (the usual case), else in
// a scratch copy that is then drawn onto the destination's top-left corner,
// clipped, as a pixel grid would be.

#include "imageeditor/engine/Raster.h"

#include <platform/Surface.h>

namespace imageeditor {

// Rows of a surface for reading. Throws gmr::Error 5 when it has no pixels.
ConstRaster ReadRaster(const platform::Surface &picture);
// Rows of a surface for writing (detached from any shared copy). Throws
// gmr::Error 5 when it has no pixels.
Raster WriteRaster(platform::Surface &picture);

class WorkRaster {
public:
    // Throws gmr::Error 5 when either picture has no pixels.
    WorkRaster(const platform::Surface &source, platform::Surface &destination);
    WorkRaster(const WorkRaster &) = delete;
    WorkRaster &operator=(const WorkRaster &) = delete;

    const Raster &raster() const { return raster_; }
    // Puts the worked pixels on the destination.
    void commit();

private:
    platform::Surface &destination_;
    QImage scratch_;
    Raster raster_;
};

} // namespace imageeditor
