/*
 * Keeps a device-independent image in two forms that follow each other lazily: a pixel block with
 * its colour table, and a platform surface whose RGB32 image other code draws on. syncedRevision_
 * is the surface revision the block last matched, and blockAhead_ marks that the block or table
 * changed and the surface must be repainted. pullFromSurface converts the drawing into the block,
 * pushToSurface paints the block back, and settledSurface picks between them before the surface is
 * handed out. A registry maps each surface handle back to its image.
 */
#include <gmr/cDIBImage.h>

#include "DibPixels.h"

#include <gmr/Create.h>
#include <gmr/Error.h>
#include <gmr/ImgColor.h>

#include <platform/Surface.h>

#include <QPointF>

#include <algorithm>
#include <cstring>
#include <limits>
#include <mutex>
#include <unordered_map>

namespace gmr {

namespace {

// Images by the handle of their surface, so that a surface handle passed
// around as a number leads back to the colour table and pixel block.
struct Registry {
    // Held by enrol, withdraw and fromHandle for each lookup or change of the map.
    std::mutex mutex;
    // Not owning: an entry lives from enrol in createImage or takeGrayScale until releaseImage
    // withdraws it.
    std::unordered_map<std::int32_t, cDIBImage *> images;
};

Registry &registry()
{
    // A function-local static, built on first use and shared by every image in the process.
    static Registry r;
    return r;
}

void enrol(std::int32_t handle, cDIBImage *image)
{
    Registry &r = registry();
    std::lock_guard lock(r.mutex);
    // operator[] replaces whatever image was enrolled under the same handle before.
    r.images[handle] = image;
}

void withdraw(std::int32_t handle)
{
    Registry &r = registry();
    std::lock_guard lock(r.mutex);
    // Erasing a handle that is not enrolled does nothing.
    r.images.erase(handle);
}

// Any other count, such as 16 or 32, makes createImage fail.
bool supportedBitCount(int bitCount) { return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 24; }

// 1 bit gives 2 entries, 4 bits 16, 8 bits 256; 24 bits has no table, so readColorTable copies
// nothing from such an image.
int tableEntries(int bitCount) { return bitCount <= 8 ? 1 << bitCount : 0; }

// Brings a surface that belongs to an image up to date before it is used.
platform::Surface *currentSurface(std::int32_t handle)
{
    if (const cDIBImage *image = cDIBImage::fromHandle(handle))
        image->hDC();
    return platform::Surface::fromHandle(handle);
}

std::uint32_t grayOf(QRgb rgb)
{
    return static_cast<std::uint32_t>(ImgColor::grayOfComponents(qRed(rgb), qGreen(rgb), qBlue(rgb)));
}

struct Corners {
    QPointF upperLeft;
    QPointF upperRight;
    QPointF lowerLeft;
};

} // namespace

cDIBImage::cDIBImage() = default;

// Releasing withdraws the surface handle, so the registry no longer leads to this object.
cDIBImage::~cDIBImage() { releaseImage(); }

// Settling first means whoever uses the handle sees the block's latest pixels; 0 stands for no
// image.
std::int32_t cDIBImage::hDC() const
{
    if (!surface_)
        return 0;
    settledSurface();
    return surface_->handle();
}

// Both hand out the same surface handle; the pixel block itself is reached through bitsFromHandle.
std::int32_t cDIBImage::hDIB() const { return hDC(); }

std::int32_t cDIBImage::DIBitsPtr() const { return hDC(); }

std::int32_t cDIBImage::BytesPerScanLine() const
{
    return detail::bytesPerScanLine(header_.biWidth, header_.biBitCount);
}

// The handle is withdrawn before the surface is reset, since it is read from the surface;
// assigning a fresh vector gives the block's memory back, unlike clear().
void cDIBImage::releaseImage()
{
    if (surface_)
        withdraw(surface_->handle());
    surface_.reset();
    bits_ = std::vector<std::uint8_t>();
    header_ = BitmapInfoHeader{};
    colors_ = {};
    syncedRevision_ = 0;
    blockAhead_ = false;
}

// The public path never expects an overwrite, so the new block is always zeroed and the surface
// filled with colour 0.
bool cDIBImage::Create(std::int32_t lWidth, std::int32_t lHeight, std::int16_t iBitCount)
{
    return createImage(lWidth, lHeight, iBitCount, false);
}

bool cDIBImage::sameShape(std::int32_t width, std::int32_t height, std::int16_t bitCount) const noexcept
{
    return surface_ && width == Width() && height == Height() && bitCount == BitCount();
}

// overwritten means the caller is about to draw over the whole surface, so zeroing the block and
// filling the surface are skipped. With the same shape, the surface, its handle and its registry
// entry are kept, so handles held elsewhere stay valid, and the table goes back to the default
// gray ramp.
bool cDIBImage::createImage(std::int32_t lWidth, std::int32_t lHeight, std::int16_t iBitCount, bool overwritten)
{
    if (sameShape(lWidth, lHeight, iBitCount)) {
        // The surface and the block stay; what they hold starts afresh.
        colors_ = {};
        if (iBitCount != 24)
            detail::fillGrayTable(colors_, iBitCount);
        blockAhead_ = false;
        if (overwritten) {
            // The block is read from the new drawing when it is wanted.
            surface_->markChanged();
            return true;
        }
        std::fill(bits_.begin(), bits_.end(), std::uint8_t{0});
        const RgbQuad &zero = colors_[0];
        surface_->image().fill(qRgb(zero.rgbRed, zero.rgbGreen, zero.rgbBlue));
        surface_->markChanged();
        // Block and surface now agree, so the revision is recorded as matched.
        syncedRevision_ = surface_->revision();
        return true;
    }
    // Any other shape drops the old image first, so a call that then fails leaves the object empty
    // and returns false.
    releaseImage();
    if (!supportedBitCount(iBitCount) || lWidth < 1 || lHeight < 1)
        return false;
    const std::int32_t stride = detail::bytesPerScanLine(lWidth, iBitCount);
    // The product is taken in 64 bits: for instance 30000 × 30000 at 24 bits gives a 90000-byte
    // row, and 2.7e9 bytes exceed the 32-bit limit, which throws Overflow rather than returning
    // false.
    const std::int64_t size = static_cast<std::int64_t>(stride) * lHeight;
    if (size > std::numeric_limits<std::int32_t>::max())
        throw Error::overflow();

    BitmapInfoHeader header;
    header.biSize = sizeof(BitmapInfoHeader);
    header.biWidth = lWidth;
    header.biHeight = lHeight;
    header.biPlanes = 1;
    header.biBitCount = static_cast<std::uint16_t>(iBitCount);
    header.biCompression = 0;
    header.biSizeImage = static_cast<std::uint32_t>(size);

    // Zeroed, so a 24-bit image keeps an all-zero table; below that the gray ramp fills the used
    // entries, e.g. entry 1 at 4 bits is 1 × 255 ÷ 15 = 17.
    std::array<RgbQuad, 256> colors{};
    if (iBitCount != 24)
        detail::fillGrayTable(colors, iBitCount);

    auto surface = std::make_unique<platform::Surface>(lWidth, lHeight);
    // A null image means the surface could not get its pixels; nothing has been assigned yet, so
    // the object stays empty.
    if (surface->image().isNull())
        return false;
    // An out-of-memory block becomes false; the local surface is freed on return.
    try {
        bits_.assign(static_cast<std::size_t>(size), 0);
    } catch (const std::bad_alloc &) {
        return false;
    }
    // Members are set only once every allocation has succeeded, and the handle is enrolled last.
    header_ = header;
    colors_ = colors;
    surface_ = std::move(surface);
    enrol(surface_->handle(), this);
    // A new block is all zeros, so the surface shows colour 0 throughout.
    const RgbQuad &zero = colors_[0];
    surface_->image().fill(qRgb(zero.rgbRed, zero.rgbGreen, zero.rgbBlue));
    surface_->markChanged();
    syncedRevision_ = surface_->revision();
    blockAhead_ = false;
    return true;
}

bool cDIBImage::CopyFromStdPicture(const platform::Surface &ThisStdPicture, std::int16_t &iBitCount)
{
    const cDIBImage *owner = fromHandle(ThisStdPicture.handle());
    // A bit count of 0 asks for the source's own depth, and the choice is written back to the
    // caller's variable.
    const bool automatic = iBitCount == 0;
    if (automatic) {
        // A plain surface keeps 24 bits of colour per pixel.
        const int depth = owner ? owner->BitCount() : 24;
        iBitCount = static_cast<std::int16_t>(depth == 16 ? 24 : depth);
    }
    const std::int32_t picture = ThisStdPicture.handle();
    // A copy of itself finds its picture gone, as after any Create.
    if (surface_ && surface_->handle() == picture)
        releaseImage();
    // At 24 bits the whole picture is copied over right after, so the block and surface need no
    // zeroing.
    if (!createImage(ThisStdPicture.width(), ThisStdPicture.height(), iBitCount, iBitCount == 24))
        return false;
    // The source's table is applied before the pixels arrive, so the next pull matches them to
    // these colours; a plain surface yields 0 entries and the gray ramp stays.
    if (automatic && BitCount() != 24) {
        std::array<RgbQuad, 256> entries{};
        const int read = readColorTable(picture, entries, tableEntries(BitCount()));
        if (read > 0)
            setColorTable(std::span<const RgbQuad>(entries.data(), static_cast<std::size_t>(read)));
    }
    // currentSurface settles a source that is itself an image before it is read.
    if (const platform::Surface *source = currentSurface(picture))
        copyFrom(*source, 0, 0);
    return true;
}

bool cDIBImage::CopyFromStdPicture(const platform::Surface &ThisStdPicture)
{
    std::int16_t bitCount = 24;
    return CopyFromStdPicture(ThisStdPicture, bitCount);
}

bool cDIBImage::CopyFromHDC(std::int32_t lHDC, std::int32_t lWidth, std::int32_t lHeight, std::int16_t iBitCount,
                            std::int32_t lSrcLeft, std::int32_t lSrcTop)
{
    std::array<RgbQuad, 256> entries{};
    int read = 0;
    // The depth follows the source's table size: 2 entries give 1 bit, 16 give 4, 256 give 8, and
    // a plain surface or 24-bit image, reading 0, gives 24.
    if (iBitCount == 0) {
        read = readColorTable(lHDC, entries, 256);
        if (read >= 1 && read <= 2)
            iBitCount = 1;
        else if (read >= 3 && read <= 16)
            iBitCount = 4;
        else if (read >= 17)
            iBitCount = 8;
        else
            iBitCount = 24;
    }
    if (surface_ && surface_->handle() == lHDC)
        releaseImage();
    const platform::Surface *source = currentSurface(lHDC);
    // Only a source rectangle lying wholly inside the source fills every new pixel, so only then
    // may a 24-bit image skip zeroing; the 64-bit sums keep left + width from overflowing.
    const bool covered = source && lSrcLeft >= 0 && lSrcTop >= 0 &&
                         static_cast<std::int64_t>(lSrcLeft) + lWidth <= source->width() &&
                         static_cast<std::int64_t>(lSrcTop) + lHeight <= source->height();
    if (!createImage(lWidth, lHeight, iBitCount, covered && iBitCount == 24))
        return false;
    // Set before the copy, so the drawn pixels are taken to these colours when next pulled.
    if (read > 0)
        setColorTable(std::span<const RgbQuad>(entries.data(), static_cast<std::size_t>(read)));
    if (source)
        copyFrom(*source, lSrcLeft, lSrcTop);
    return true;
}

bool cDIBImage::CopyPalletHDC(std::int32_t lHDC)
{
    std::array<RgbQuad, 256> entries{};
    // The limit matches this image's own table size, so with a full source table the copied count
    // equals what setColorTable takes; e.g. a 4-bit image reads the first 16 entries of an 8-bit
    // source.
    const int limit = BitCount() <= 8 ? 1 << BitCount() : 256;
    const int read = readColorTable(lHDC, entries, limit);
    if (read < 1)
        return false;
    // setColorTable takes nothing at 24 bits, so a 24-bit image always gets false here, as does
    // one with no surface.
    return setColorTable(std::span<const RgbQuad>(entries.data(), static_cast<std::size_t>(read))) == read;
}

void cDIBImage::PaintHDC(std::int32_t lHDC, std::int32_t lDestLeft, std::int32_t lDestTop, std::int32_t lDestWidth,
                         std::int32_t lDestHeight, std::int32_t lSrcLeft, std::int32_t lSrcTop, std::int32_t eRop)
{
    if (!surface_)
        return;
    platform::Surface *target = currentSurface(lHDC);
    if (!target)
        return;
    // A negative width or height means this image's full size; zero is passed on as it is.
    const std::int32_t width = lDestWidth < 0 ? Width() : lDestWidth;
    const std::int32_t height = lDestHeight < 0 ? Height() : lDestHeight;
    // The source surface is settled first so pending block changes are painted; eRop's bits are
    // handed to the platform as a raster operation.
    target->bitBlt(lDestLeft, lDestTop, width, height, settledSurface(), lSrcLeft, lSrcTop,
                   static_cast<platform::RasterOp>(static_cast<std::uint32_t>(eRop)));
}

// The copy is always 24 bits whatever this image's depth; this image itself is left in place.
std::unique_ptr<cDIBImage> cDIBImage::GrayScale()
{
    if (!surface_)
        return nullptr;
    auto copy = gmr::create<cDIBImage>();
    if (!copy->Create(Width(), Height(), 24))
        return nullptr;
    copy->grayBlockFrom(settledSurface().image());
    return copy;
}

// Consumes this image, which is empty afterwards. A 24-bit image moves its surface and block into
// the copy instead of allocating; the copy is enrolled under the same handle before releaseImage
// runs, and as surface_ is then empty, releaseImage withdraws nothing.
std::unique_ptr<cDIBImage> cDIBImage::takeGrayScale()
{
    if (!surface_ || BitCount() != 24) {
        std::unique_ptr<cDIBImage> copy = GrayScale();
        releaseImage();
        return copy;
    }
    // Paints any pending block first, so the gray is computed from the current pixels.
    settledSurface();
    auto copy = gmr::create<cDIBImage>();
    copy->header_ = header_;
    copy->surface_ = std::move(surface_);
    copy->bits_ = std::move(bits_);
    enrol(copy->surface_->handle(), copy.get());
    releaseImage();
    copy->grayBlockFrom(copy->surface_->image());
    return copy;
}

void cDIBImage::copyFrom(const platform::Surface &source, std::int32_t left, std::int32_t top)
{
    // A whole picture at 24 bits is shared rather than copied: each side
    // gets its own pixels only when it draws.
    if (BitCount() == 24 && left == 0 && top == 0 && Width() == source.width() && Height() == source.height()) {
        surface_->setImage(source.image());
        return;
    }
    // A partial or non-24-bit copy is drawn into the settled surface; below 24 bits the next pull
    // takes it to the table.
    settledSurface().bitBlt(0, 0, Width(), Height(), source, left, top);
}

// Expects a 24-bit block of this image's shape, a width of at least 1 and pixels at least as
// large; it writes the block directly rather than drawing.
void cDIBImage::grayBlockFrom(const QImage &pixels)
{
    // The frame maker picks characters by brightness, so each pixel gets
    // its weighted gray value rather than its blue component alone.
    const std::int32_t stride = BytesPerScanLine();
    const std::int32_t width = Width();
    const std::int32_t height = Height();
    for (std::int32_t y = 0; y < height; ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        // Bottom-up: the top row of the picture is the last row of the block.
        std::uint8_t *to = bits_.data() + static_cast<std::ptrdiff_t>(height - 1 - y) * stride;
        std::uint8_t *const rowEnd = to + stride;
        // Four bytes a pixel, the fourth overwritten by the next pixel; the
        // last pixel alone, as its fourth byte may be the next row's.
        for (std::int32_t x = 0; x + 1 < width; ++x, to += 3) {
            // The gray fills three bytes with the same value, e.g. gray 0x80 gives 0x808080.
            const std::uint32_t gray = grayOf(from[x]) * 0x010101u;
            std::memcpy(to, &gray, sizeof gray);
        }
        const auto last = static_cast<std::uint8_t>(grayOf(from[width - 1]));
        to[0] = last;
        to[1] = last;
        to[2] = last;
        // Pads the row tail with zeros, e.g. for a 5-pixel row whose stride is 16, byte 15.
        std::fill(to + 3, rowEnd, std::uint8_t{0});
    }
    // The surface still shows the colours; it takes the gray when next used.
    syncedRevision_ = surface_->revision();
    blockAhead_ = true;
}

std::unique_ptr<cDIBImage> cDIBImage::Resample(std::int32_t lWidth, std::int32_t lHeight)
{
    auto out = makeLike(lWidth, lHeight);
    if (!out)
        return nullptr;
    const platform::Surface &source = settledSurface();
    platform::Surface &target = out->settledSurface();
    // The same size is a plain copy; any other size is stretched from the whole source.
    if (lWidth == Width() && lHeight == Height())
        target.bitBlt(0, 0, lWidth, lHeight, source, 0, 0);
    else
        target.stretchBlt(0, 0, lWidth, lHeight, source, 0, 0, Width(), Height(), platform::RasterOp::SrcCopy, true);
    return out;
}

std::unique_ptr<cDIBImage> cDIBImage::Mirror(bool Vertical)
{
    const double w = Width();
    const double h = Height();
    // Vertical sends the source's top edge to the bottom, flipping top and bottom; otherwise the
    // upper-left corner goes to the right edge, flipping left and right.
    const Corners corners = Vertical ? Corners{{0, h}, {w, h}, {0, 0}} : Corners{{w, 0}, {0, 0}, {w, h}};
    auto out = makeLike(Width(), Height());
    if (!out)
        return nullptr;
    platform::Surface &target = out->settledSurface();
    detail::projectParallelogram(settledSurface().image(), target.image(), corners.upperLeft, corners.upperRight,
                                 corners.lowerLeft);
    // projectParallelogram wrote into the image directly, so the revision is moved on for the
    // target's next settle to see the drawing.
    target.markChanged();
    return out;
}

std::unique_ptr<cDIBImage> cDIBImage::Rotate(std::int32_t Degrees)
{
    // Brings any angle into 0..359, e.g. −90 gives 270 and 450 gives 90; anything but 90, 180 or
    // 270, 0 included, returns null.
    int angle = Degrees % 360;
    if (angle < 0)
        angle += 360;
    const double w = Width();
    const double h = Height();
    Corners corners;
    switch (angle) {
    case 90:
        // 90 sends the top row to the left column, running upward: a quarter turn
        // counter-clockwise on screen; 270 sends it to the right column running downward.
        corners = {{0, w}, {0, 0}, {h, w}};
        break;
    case 180:
        corners = {{w, h}, {0, h}, {w, 0}};
        break;
    case 270:
        corners = {{h, 0}, {h, w}, {0, 0}};
        break;
    default:
        return nullptr;
    }
    const bool quarter = angle != 180;
    // Quarter turns swap the sides, e.g. 100 × 40 becomes 40 × 100.
    auto out = makeLike(quarter ? Height() : Width(), quarter ? Width() : Height());
    if (!out)
        return nullptr;
    platform::Surface &target = out->settledSurface();
    detail::projectParallelogram(settledSurface().image(), target.image(), corners.upperLeft, corners.upperRight,
                                 corners.lowerLeft);
    target.markChanged();
    return out;
}

std::uint8_t *cDIBImage::bits()
{
    if (!surface_)
        return nullptr;
    // Drawing is pulled in first; the block is then marked ahead because the caller may write
    // through the pointer, so the next settle repaints the surface.
    pullFromSurface();
    blockAhead_ = true;
    return bits_.data();
}

const std::uint8_t *cDIBImage::constBits() const
{
    if (!surface_)
        return nullptr;
    // Read-only access pulls but does not mark the block ahead, so the surface is not repainted
    // afterwards.
    pullFromSurface();
    return bits_.data();
}

cDIBImage *cDIBImage::fromHandle(std::int32_t handle)
{
    Registry &r = registry();
    std::lock_guard lock(r.mutex);
    const auto it = r.images.find(handle);
    return it == r.images.end() ? nullptr : it->second;
}

std::uint8_t *cDIBImage::bitsFromHandle(std::int32_t handle)
{
    cDIBImage *image = fromHandle(handle);
    return image ? image->bits() : nullptr;
}

// Reads the table as it stands without settling; the count is at most the source's table size and
// the limit, and 0 for unknown handles or 24-bit images.
int cDIBImage::readColorTable(std::int32_t handle, std::span<RgbQuad, 256> out, int limit)
{
    const cDIBImage *image = fromHandle(handle);
    if (!image)
        return 0;
    const int count = std::min(tableEntries(image->BitCount()), limit);
    std::copy_n(image->colors_.begin(), count, out.begin());
    return count;
}

int cDIBImage::setColorTable(std::span<const RgbQuad> entries)
{
    if (!surface_ || BitCount() > 8)
        return 0;
    // The indices stay; the colours they stand for change.
    pullFromSurface();
    // Extra entries are ignored; fewer entries leave the rest of the table as it was.
    const int count = std::min(static_cast<int>(entries.size()), tableEntries(BitCount()));
    std::copy_n(entries.begin(), count, colors_.begin());
    blockAhead_ = true;
    return count;
}

std::unique_ptr<cDIBImage> cDIBImage::makeLike(std::int32_t width, std::int32_t height) const
{
    if (!surface_)
        return nullptr;
    auto out = gmr::create<cDIBImage>();
    if (!out->Create(width, height, BitCount()))
        return nullptr;
    // hDC settles this image and returns its handle, through which the registry finds this table
    // for the copy.
    if (BitCount() != 24)
        out->CopyPalletHDC(hDC());
    return out;
}

platform::Surface &cDIBImage::settledSurface() const
{
    // A 24-bit surface holds the pixels losslessly, so the block is only
    // brought in when read, or when it changed too: then the drawing wins.
    // Below 24 bits what was drawn is taken to the table's colours.
    const bool drawnOn = surface_->revision() != syncedRevision_;
    // A 24-bit drawing with no block change leaves the block stale until bits or constBits pulls
    // it. A pull at 24 bits clears blockAhead_, so the push after it does nothing; below 24 bits
    // the pull sets it, so the push repaints the surface in the table's colours.
    if (drawnOn && (BitCount() != 24 || blockAhead_))
        pullFromSurface();
    pushToSurface();
    return *surface_;
}

void cDIBImage::pullFromSurface() const
{
    // Nothing to do when the block already matches this revision; otherwise the whole image is
    // converted.
    if (!surface_ || surface_->revision() == syncedRevision_)
        return;
    detail::imageToBlock(surface_->image(), bits_.data(), BytesPerScanLine(), BitCount(), colors_);
    syncedRevision_ = surface_->revision();
    // What was drawn may hold colours outside the table; the surface is
    // given the table's colours back, as the block now has them.
    blockAhead_ = BitCount() != 24;
}

void cDIBImage::pushToSurface() const
{
    if (!surface_ || !blockAhead_)
        return;
    detail::blockToImage(bits_.data(), BytesPerScanLine(), BitCount(), colors_, surface_->image());
    // The new revision is recorded at once, so this repaint is not taken for outside drawing on
    // the next settle.
    surface_->markChanged();
    syncedRevision_ = surface_->revision();
    blockAhead_ = false;
}

} // namespace gmr
