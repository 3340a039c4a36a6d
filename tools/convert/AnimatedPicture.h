#pragma once

// The frames of an animated picture (a GIF of more than one frame), read
// one at a time as they are needed, with their delays and the number of
// times the picture asks to be played.

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QString>

#include <chrono>

namespace convert {

class AnimatedPicture {
public:
    // Opens `input` (a file name; standard input is not looked at, so that
    // it can still be read as one picture). Whether it is animated: more
    // than one frame.
    explicit AnimatedPicture(const QString &input);
    bool animated() const { return animated_; }

    // How often the picture asks to be played; 0: forever.
    int loops() const { return loops_; }
    // The next frame, with all before it drawn under it as the picture
    // says; a null image after the last one or when one cannot be read.
    QImage next(std::chrono::milliseconds &delay);

private:
    QFile file_;
    QImageReader reader_;
    bool animated_ = false;
    int loops_ = 1;
};

} // namespace convert
