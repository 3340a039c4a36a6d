#pragma once

// The pictures of gmr-animate: every frame of an animated picture (GIF),
// one frame for any other. Frames are read in order through one open
// reader, so a long GIF is decoded once.

#include <animation/engine/PictureList.h>

#include <QImageReader>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace animate {

class FramePictures : public animation::PictureList {
public:
    // Looks at every file; false, with the file in failed, when one cannot
    // be read as a picture.
    bool scan(const QStringList &paths, QString &failed);
    // Asked before each frame: true ends the run there.
    void setInterrupted(std::function<bool()> interrupted) { interrupted_ = std::move(interrupted); }
    // The file of the last frame that could not be read.
    QString failedPath() const { return failed_; }

    int count() const override { return static_cast<int>(frames_.size()); }
    bool load(int index, platform::Surface &surface) const override;

private:
    struct Frame {
        QString path;
        int frame;      // 0 for the first
        bool animated;  // read through the sequential reader
    };
    bool loadAnimated(const Frame &frame, platform::Surface &surface) const;

    std::vector<Frame> frames_;
    std::function<bool()> interrupted_;
    mutable QString failed_;
    mutable std::unique_ptr<QImageReader> reader_;
    mutable QString readerPath_;
    mutable int readerNext_ = 0;
};

} // namespace animate
