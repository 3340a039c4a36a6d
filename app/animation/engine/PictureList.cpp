/*
 * Turns any picture list's picture into a page frame: load() through a temporary surface, a 24-bit
 * copy, then an optional resample. PictureFiles loads its paths by index.
 */
#include "animation/engine/PictureList.h"

#include <gmr/Create.h>
#include <gmr/cDIBImage.h>
#include <platform/Surface.h>

#include <utility>

namespace animation {

PictureList::~PictureList() = default;

bool PictureList::frameImage(int index, std::int32_t width, std::int32_t height,
                             std::unique_ptr<gmr::cDIBImage> &image) const
{
    if (!image)
        image = gmr::create<gmr::cDIBImage>();
    // The picture passes through a hidden surface only while it is copied.
    platform::Surface hidden;
    // White shows wherever the picture leaves the background uncovered.
    hidden.setBackColor(0xFFFFFF);
    if (!load(index, hidden) || !image->CopyFromHDC(hidden.handle(), hidden.width(), hidden.height(), 24, 0, 0))
        return false;
    // A width of 0 keeps the picture's own size; if the resample fails, image still holds the
    // unresampled copy.
    if (width > 0) {
        std::unique_ptr<gmr::cDIBImage> resampled = image->Resample(width, height);
        if (!resampled)
            return false;
        image = std::move(resampled);
    }
    return true;
}

PictureFiles::PictureFiles(QStringList paths) : paths_(std::move(paths)) {}

int PictureFiles::count() const { return static_cast<int>(paths_.size()); }

bool PictureFiles::load(int index, platform::Surface &surface) const { return surface.load(paths_.at(index)); }

} // namespace animation
