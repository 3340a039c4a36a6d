/*
 * Sizes a PixelGrid to a surface, one default cell per pixel, and throws invalidArgument for a
 * surface whose image is null.
 */
#include "conversion/modGraphics.h"

#include <gmr/Error.h>

namespace conversion {

// The product is taken in size_t, so width times height is not limited to the int range.
PixelGrid::PixelGrid(int width, int height)
    : width_(width), height_(height), cells_(static_cast<std::size_t>(width) * height)
{
}

PixelGrid ReadPixelGrid(const platform::Surface &picture)
{
    if (picture.image().isNull())
        throw gmr::Error::invalidArgument();
    return PixelGrid(picture.width(), picture.height());
}

void WritePixelGrid(platform::Surface &picture, const PixelGrid &, int, int)
{
    if (picture.image().isNull())
        throw gmr::Error::invalidArgument();
}

} // namespace conversion
