#pragma once

// Every frame of an animated picture (GIF), one frame for any other: the
// pictures of gmr-animate, and of the window when it is asked to. Frames are read in order through one open
// reader, so a long GIF is decoded once.

#include "animation/engine/PictureList.h"

#include <QImageReader>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace animation {

class FramePictures : public PictureList {
public:
    // Looks at every file; false, with the file in failed, when one cannot
    // be read as a picture.
    bool scan(const QStringList &paths, QString &failed);
    // The bytes the frames' text takes at least: every pixel one character
    // (two when doubled) and a few per row, each frame at `sameSize` when
    // that is valid, else at its picture's size.
    qint64 frameTextBytes(QSize sameSize, bool doubleWidth) const;
    // The file of the last frame that could not be read.
    QString failedPath() const { return failed_; }

    int count() const override { return static_cast<int>(frames_.size()); }
    bool load(int index, platform::Surface &surface) const override;

private:
    struct Frame {
        QString path;
        int frame;     // 0 for the first
        bool animated; // read through the sequential reader
        QSize size;    // as the file declares it
    };
    bool loadAnimated(const Frame &frame, platform::Surface &surface) const;

    std::vector<Frame> frames_;
    mutable QString failed_;
    mutable std::unique_ptr<QImageReader> reader_;
    mutable QString readerPath_;
    mutable int readerNext_ = 0;
};

} // namespace animation
