#include "animation/engine/FramePictures.h"

#include <platform/PictureRead.h>
#include <platform/Surface.h>

#include <QFileInfo>

namespace animation {

namespace {

// Frames of an animated file, counted by reading them when the format
// cannot tell; 0 when it cannot be read.
int frameCount(const QString &path)
{
    QImageReader reader(path);
    if (!reader.canRead())
        return 0;
    if (const int n = reader.imageCount(); n > 0)
        return n;
    int n = 0;
    while (reader.canRead() && !reader.read().isNull())
        ++n;
    return n;
}

} // namespace

bool FramePictures::scan(const QStringList &paths, QString &failed)
{
    frames_.clear();
    for (const QString &path : paths) {
        QImageReader reader(path);
        if (!QFileInfo(path).isFile() || !reader.canRead()) {
            failed = path;
            return false;
        }
        const int n = reader.supportsAnimation() ? frameCount(path) : 1;
        if (n < 1) {
            failed = path;
            return false;
        }
        // A still picture is counted as it loads: turned by its orientation.
        const QSize size = n > 1 ? reader.size() : platform::OrientedSize(reader);
        for (int i = 0; i < n; ++i)
            frames_.push_back({path, i, n > 1, size});
    }
    return true;
}

qint64 FramePictures::frameTextBytes(QSize sameSize, bool doubleWidth) const
{
    // Each row ends in \n"+ and CR LF.
    constexpr qint64 kPerRow = 6;
    const qint64 perPixel = doubleWidth ? 2 : 1;
    qint64 total = 0;
    for (const Frame &frame : frames_) {
        const QSize size = sameSize.isValid() ? sameSize : frame.size;
        if (size.isValid())
            total += qint64(size.height()) * (qint64(size.width()) * perPixel + kPerRow);
    }
    return total;
}

bool FramePictures::loadAnimated(const Frame &frame, platform::Surface &surface) const
{
    if (!reader_ || readerPath_ != frame.path || readerNext_ > frame.frame) {
        reader_ = std::make_unique<QImageReader>(frame.path);
        readerPath_ = frame.path;
        readerNext_ = 0;
    }
    QImage image;
    while (readerNext_ <= frame.frame) {
        bool damaged = false;
        image = platform::readPicture(*reader_, damaged);
        ++readerNext_;
        if (image.isNull())
            return false;
    }
    surface.setImage(image);
    return true;
}

bool FramePictures::load(int index, platform::Surface &surface) const
{
    const Frame &frame = frames_.at(static_cast<std::size_t>(index));
    // A still picture loads as the window loads it (an icon's largest image).
    const bool loaded = frame.animated ? loadAnimated(frame, surface) : surface.load(frame.path);
    if (!loaded)
        failed_ = frame.path;
    return loaded;
}

} // namespace animation
