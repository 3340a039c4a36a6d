#pragma once

#include <platform/Export.h>

#include <QImage>
#include <QImageReader>

namespace platform {

// The picture `reader` reads, as a picture file is taken everywhere: an
// icon gives its largest image, a GIF its first frame. A JPEG whose data
// the decoder finds cut short or corrupt gives a null image with `damaged`
// set: the decoder would fill what is missing with gray and report success.
// Any thread may call it.
PLATFORM_EXPORT QImage readPicture(QImageReader &reader, bool &damaged);

} // namespace platform
