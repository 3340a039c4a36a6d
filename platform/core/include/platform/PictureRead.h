#pragma once

#include <platform/Export.h>

#include <QImage>
#include <QImageReader>

namespace platform {

// The picture `reader` reads, as a picture file is taken everywhere: as
// picture viewers show it (turned and mirrored as its EXIF orientation
// says), an icon its largest image, a GIF its first frame. A JPEG whose data
// the decoder finds cut short or corrupt gives a null image with `damaged`
// set: the decoder would fill what is missing with gray and report success.
// Any thread may call it.
PLATFORM_EXPORT QImage readPicture(QImageReader &reader, bool &damaged);

// The size readPicture gives before it reads (the file's declared size,
// turned when its orientation turns it by a quarter); invalid when the
// header does not say. A scaled size set on the reader is in the file's own
// orientation: transpose it when this differs from reader.size().
PLATFORM_EXPORT QSize OrientedSize(QImageReader &reader);

} // namespace platform
