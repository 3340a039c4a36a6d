#include "animation/engine/PictureList.h"

#include <platform/Surface.h>

#include <utility>

namespace animation {

PictureList::~PictureList() = default;

PictureFiles::PictureFiles(QStringList paths) : paths_(std::move(paths)) {}

int PictureFiles::count() const
{
    return static_cast<int>(paths_.size());
}

bool PictureFiles::load(int index, platform::Surface &surface) const
{
    return surface.load(paths_.at(index));
}

} // namespace animation
