#pragma once

// Reading a picture file the way a picture surface loads it, while the
// calling thread's event loop keeps turning: a big photo takes seconds to
// decode, and a window that waits for it must still repaint and answer.

#include <QImage>
#include <QString>

namespace common {

// The picture platform::Surface::load would take (transparent parts on
// backColor, 0x00BBGGRR), decoded on a worker thread; null when the file
// cannot be read. Events are processed meanwhile, so the caller must
// keep the actions that could start another load or use its picture
// refused until this returns. Without an application it decodes in place.
QImage DecodePictureResponsively(const QString &path, int backColor);

} // namespace common
