#include "AnimatedPicture.h"

#include "tools/common/SilencedStderr.h"

#include <QFileInfo>

#include <algorithm>

namespace convert {

AnimatedPicture::AnimatedPicture(const QString &input) : file_(input)
{
    if (input == u"-" || !QFileInfo(input).isFile() || !file_.open(QIODevice::ReadOnly))
        return;
    // Only a GIF is played; its first bytes say so.
    if (!file_.peek(4).startsWith("GIF8"))
        return;
    const tools::SilencedStderr quiet;
    reader_.setDevice(&file_);
    reader_.setFormat("gif");
    animated_ = reader_.supportsAnimation() && reader_.imageCount() > 1;
    // The reader's -1 is "forever"; a picture that says nothing is played once.
    const int count = reader_.loopCount();
    loops_ = count < 0 ? 0 : std::max(1, count);
}

QImage AnimatedPicture::next(std::chrono::milliseconds &delay)
{
    if (!animated_)
        return QImage();
    const tools::SilencedStderr quiet;
    QImage image;
    if (!reader_.read(&image))
        return QImage();
    delay = std::chrono::milliseconds(std::max(0, reader_.nextImageDelay()));
    return image;
}

} // namespace convert
