#pragma once

// The pictures of an animation, one frame each, in frame order.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

namespace gmr {
class cDIBImage;
}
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
    // The frame of picture index as the page takes it: loaded over white,
    // copied at 24 bits into image (made when empty, its storage reused
    // otherwise) and, with a width above 0, resampled to width × height.
    // False when the picture cannot be read or copied; a library error is
    // thrown on.
    virtual bool frameImage(int index, std::int32_t width, std::int32_t height,
                            std::unique_ptr<gmr::cDIBImage> &image) const;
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
