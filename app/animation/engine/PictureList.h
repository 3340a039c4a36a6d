#pragma once

// The pictures of an animation, one frame each, in frame order.

#include <QString>
#include <QStringList>

namespace platform {
class Surface;
}

namespace animation {

class PictureList {
public:
    virtual ~PictureList();

    virtual int count() const = 0;
    // Loads picture index (from 0) into surface at its own size, over the
    // surface's background colour; false when it cannot be read.
    virtual bool load(int index, platform::Surface &surface) const = 0;
};

// Picture files (JPG, BMP, GIF, ICO, PNG); a GIF gives its first frame.
class PictureFiles : public PictureList {
public:
    explicit PictureFiles(QStringList paths);

    int count() const override;
    bool load(int index, platform::Surface &surface) const override;

private:
    QStringList paths_;
};

} // namespace animation
