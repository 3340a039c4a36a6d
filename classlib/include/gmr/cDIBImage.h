#pragma once

#include <gmr/ClassIds.h>
#include <gmr/Component.h>
#include <gmr/DibFormat.h>
#include <gmr/Export.h>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class QImage;

namespace platform {
class Surface;
}

namespace gmr {

// One device-independent image: a pixel block in the documented layout
// (bottom-up rows, blue-green-red, rows padded to 4 bytes, gray colour
// tables below 24 bits) bound to a platform surface, its drawing surface.
// Copies and paints go through the surface; the bytes can be read and
// written directly. The two are kept in step: whichever changed last wins.
//
// hDC, hDIB and DIBitsPtr are all the surface's registry handle (0 without
// an image): the surface both holds the picture and draws on it, and a
// real address does not fit 32 bits, so the pixel block is reached through
// bitsFromHandle.
class GMR_EXPORT cDIBImage : public Object {
public:
    static constexpr Guid ClassId = clsid::cDIBImage;
    static constexpr const char *ProgId = "GMRLib.cDIBImage";
    static constexpr std::int32_t kSrcCopy = 0x00CC0020;

    cDIBImage();
    ~cDIBImage() override;

    std::int32_t Width() const noexcept { return header_.biWidth; }
    std::int32_t Height() const noexcept { return header_.biHeight; }
    std::int16_t BitCount() const noexcept { return static_cast<std::int16_t>(header_.biBitCount); }
    // Brings the surface up to date with the pixel block first.
    std::int32_t hDC() const;
    std::int32_t hDIB() const;
    std::int32_t DIBitsPtr() const;
    std::int32_t BytesPerScanLine() const;

    // False for a bit count other than 1, 4, 8 and 24 and for a size below
    // 1 × 1 (the old image is released either way). Error 6 when a row or
    // the block does not fit 32 bits. A Create of the size and bit count
    // the image already has keeps its storage (and its handle): frames of
    // one size then reuse one buffer.
    bool Create(std::int32_t lWidth, std::int32_t lHeight, std::int16_t iBitCount = 24);
    // A picture surface at its own size. iBitCount 0 takes the picture's
    // depth (24 for a plain surface) and hands the choice back.
    bool CopyFromStdPicture(const platform::Surface &ThisStdPicture, std::int16_t &iBitCount);
    bool CopyFromStdPicture(const platform::Surface &ThisStdPicture);
    // iBitCount 0 follows the source's colour table: 24 bits without one.
    bool CopyFromHDC(std::int32_t lHDC, std::int32_t lWidth, std::int32_t lHeight, std::int16_t iBitCount = 24,
                     std::int32_t lSrcLeft = 0, std::int32_t lSrcTop = 0);
    // True when the source's colour table was taken over whole.
    bool CopyPalletHDC(std::int32_t lHDC);
    // A negative width or height means the image's own.
    void PaintHDC(std::int32_t lHDC, std::int32_t lDestLeft = 0, std::int32_t lDestTop = 0,
                  std::int32_t lDestWidth = -1, std::int32_t lDestHeight = -1, std::int32_t lSrcLeft = 0,
                  std::int32_t lSrcTop = 0, std::int32_t eRop = kSrcCopy);

    // The transforming methods leave this image alone and return a new one;
    // nullptr when there is none to make.
    //
    // A 24-bit copy whose three bytes per pixel hold the pixel's gray value.
    std::unique_ptr<cDIBImage> GrayScale();
    // The GrayScale copy for a caller that drops this image for it anyway:
    // a 24-bit image hands its storage to the copy, which is gray-scaled in
    // one pass without a second buffer. This image is left empty.
    std::unique_ptr<cDIBImage> takeGrayScale();
    // Smoothed when the size changes; an exact copy at the same size.
    std::unique_ptr<cDIBImage> Resample(std::int32_t lWidth, std::int32_t lHeight);
    std::unique_ptr<cDIBImage> Mirror(bool Vertical);
    // 90, 180 or 270 degrees after reduction modulo 360; nullptr otherwise.
    std::unique_ptr<cDIBImage> Rotate(std::int32_t Degrees);

    // The header and colour table as the block is described.
    const BitmapInfoHeader &header() const noexcept { return header_; }
    std::span<const RgbQuad, 256> colorTable() const noexcept { return colors_; }
    // The pixel block, nullptr without an image. Writing through bits() is
    // seen by the next operation or hDC; draw on the surface only after
    // that, or the drawing wins over the written bytes.
    std::uint8_t *bits();
    const std::uint8_t *constBits() const;
    // The instance whose surface has this handle, and its pixel block.
    static cDIBImage *fromHandle(std::int32_t handle);
    static std::uint8_t *bitsFromHandle(std::int32_t handle);

private:
    GMR_LOCAL void releaseImage();
    // Create, for a caller that draws over every pixel next when
    // `overwritten`: the reused storage is then not cleared first.
    GMR_LOCAL bool createImage(std::int32_t width, std::int32_t height, std::int16_t bitCount, bool overwritten);
    GMR_LOCAL bool sameShape(std::int32_t width, std::int32_t height, std::int16_t bitCount) const noexcept;
    // Plain copy of the source's rectangle at (left, top) over the whole image.
    GMR_LOCAL void copyFrom(const platform::Surface &source, std::int32_t left, std::int32_t top);
    // The block becomes the gray of the surface's pixels; the surface is
    // brought up to date when it is next used.
    GMR_LOCAL void grayBlockFrom(const QImage &pixels);
    // Up to `limit` colour-table entries of the surface behind handle (only
    // images of 8 bits or fewer have one); the count read.
    GMR_LOCAL static int readColorTable(std::int32_t handle, std::span<RgbQuad, 256> out, int limit);
    // The count set: none for a 24-bit image.
    GMR_LOCAL int setColorTable(std::span<const RgbQuad> entries);
    // A new image of this one's bit count and colour table.
    GMR_LOCAL std::unique_ptr<cDIBImage> makeLike(std::int32_t width, std::int32_t height) const;
    // The surface, made current, for reading or drawing on.
    GMR_LOCAL platform::Surface &settledSurface() const;
    GMR_LOCAL void pullFromSurface() const;
    GMR_LOCAL void pushToSurface() const;

    BitmapInfoHeader header_;
    std::array<RgbQuad, 256> colors_{};
    std::unique_ptr<platform::Surface> surface_;
    mutable std::vector<std::uint8_t> bits_;
    // The surface revision the block reflects, and whether the block has
    // changed since the surface last saw it.
    mutable std::uint64_t syncedRevision_ = 0;
    mutable bool blockAhead_ = false;
};

} // namespace gmr
