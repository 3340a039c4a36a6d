/*
 * Writes a 24-bit BMP in pieces through one unbuffered QFile. WriteBMPHeadInformation opens the
 * file and writes the 54-byte header; WriteBMPMapData appends row blocks; RewriteBMPHeight patches
 * the height of a picture that ended early; WriteBMPEnd patches the file size and closes. The
 * first failure's system message is kept in error_ because closing clears it, and hadErrors_
 * records any failure since opening. WriteBMP runs the whole sequence for one surface.
 */
#include "conversion/engine/clsBMPJoin.h"

#include <QtEndian>

#include <cstring>
#include <limits>

namespace conversion {

namespace {

// BMP fields are little-endian.
void put16(char *at, std::uint16_t value) { qToLittleEndian(value, at); }

void put32(char *at, std::uint32_t value) { qToLittleEndian(value, at); }

// Height 0 is a valid (empty) picture after a stop in the first pass. The
// whole file's size must fit its 32-bit field.
bool fitsFormat(std::int64_t width, std::int64_t height)
{
    // Computed in 64 bits so the check cannot overflow. Example: 1000 x 1000 needs 3000 x 1000 +
    // 54 = 3000054 bytes.
    return width >= 0 && height >= 0 && width <= std::numeric_limits<std::int32_t>::max() &&
           height <= std::numeric_limits<std::int32_t>::max() &&
           clsBMPJoin::stride(width) * height + clsBMPJoin::kHeaderBytes <= std::numeric_limits<std::uint32_t>::max();
}

} // namespace

clsBMPJoin::clsBMPJoin() = default;

clsBMPJoin::~clsBMPJoin()
{
    if (file_.isOpen())
        file_.close();
}

bool clsBMPJoin::WriteBMPHeadInformation(const QString &FileName, std::int32_t BMPWidth, std::int32_t BMPHeight)
{
    if (!fitsFormat(BMPWidth, BMPHeight)) {
        fileNumber_ = -1;
        return false;
    }
    file_.setFileName(FileName);
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        fileNumber_ = -1;
        return false;
    }
    fileNumber_ = 1;
    width_ = BMPWidth;
    hadErrors_ = false;

    // Zero-filled, so compression (offset 30) and the unset resolution and palette fields stay 0.
    // Offsets: 2 file size, 10 pixel offset, 14 info header size, 18 width, 22 height, 26 planes,
    // 28 bits per pixel, 34 image size.
    char head[kHeaderBytes] = {};
    head[0] = 'B';
    head[1] = 'M';
    // The file's size when every row arrives; a stopped picture puts its own
    // at the end. A FIFO or device cannot be gone back to, so the header is
    // right from the start.
    put32(head + 2, static_cast<std::uint32_t>(stride(BMPWidth) * BMPHeight + kHeaderBytes));
    put32(head + 10, kHeaderBytes);
    put32(head + 14, 40);
    put32(head + 18, static_cast<std::uint32_t>(BMPWidth));
    // A positive height tells readers the rows run bottom-up.
    put32(head + 22, static_cast<std::uint32_t>(BMPHeight));
    put16(head + 26, 1);
    put16(head + 28, 24);
    put32(head + 34, static_cast<std::uint32_t>(stride(BMPWidth) * BMPHeight));
    if (file_.write(head, kHeaderBytes) != kHeaderBytes) {
        // close() forgets the reason (a full disk, say).
        error_ = file_.errorString();
        file_.close();
        fileNumber_ = -1;
        return false;
    }
    return true;
}

void clsBMPJoin::reportWritingError()
{
    hadErrors_ = true;
    // Only the first error's text is kept.
    if (error_.isEmpty() && file_.error() != QFileDevice::NoError)
        error_ = file_.errorString();
}

bool clsBMPJoin::WriteBMPMapData(const QByteArray &BMPMapData)
{
    // Writing without an open file counts as a failure too.
    if (!file_.isOpen() || file_.write(BMPMapData) != BMPMapData.size()) {
        reportWritingError();
        return false;
    }
    return true;
}

bool clsBMPJoin::RewriteBMPHeight(std::int32_t BMPHeight)
{
    if (!file_.isOpen() || !fitsFormat(width_, BMPHeight))
        return false;
    // A pipe or device cannot seek, so its header keeps the full height.
    if (file_.isSequential())
        return true;
    char height[4];
    char size[4];
    put32(height, static_cast<std::uint32_t>(BMPHeight));
    put32(size, static_cast<std::uint32_t>(stride(width_) * BMPHeight));
    // The end is remembered so later appends continue after the last row.
    const qint64 end = file_.pos();
    const bool ok =
        file_.seek(22) && file_.write(height, 4) == 4 && file_.seek(34) && file_.write(size, 4) == 4 && file_.seek(end);
    if (!ok)
        reportWritingError();
    return ok;
}

// Readers check the file-size field against the file; a stopped picture
// is shorter than its first header said.
bool clsBMPJoin::writeFileSize()
{
    if (file_.isSequential())
        return true;
    // The real size replaces the one promised by the header.
    const qint64 size = file_.size();
    if (size < kHeaderBytes || size > std::numeric_limits<std::uint32_t>::max())
        return false;
    char field[4];
    put32(field, static_cast<std::uint32_t>(size));
    return file_.seek(2) && file_.write(field, 4) == 4 && file_.seek(size);
}

// Always true; failures show up only through hadErrors().
bool clsBMPJoin::WriteBMPEnd()
{
    if (file_.isOpen()) {
        if (!writeFileSize())
            hadErrors_ = true;
        if (!file_.flush())
            hadErrors_ = true;
        // close() forgets the error; its text is what the user needs.
        if (file_.error() != QFileDevice::NoError && error_.isEmpty())
            error_ = file_.errorString();
        file_.close();
        if (file_.error() != QFileDevice::NoError)
            hadErrors_ = true;
    }
    return true;
}

bool clsBMPJoin::GetImageMapData(const platform::Surface &sImage, QByteArray &mapdata)
{
    const QImage &image = sImage.image();
    const int w = image.width();
    const int h = image.height();
    // Only 32-bit formats, because each scan line is read as QRgb.
    if (image.isNull() || (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)) {
        reportWritingError();
        return false;
    }
    const auto rowBytes = static_cast<qsizetype>(stride(w));
    mapdata.resize(rowBytes * h);
    char *out = mapdata.data();
    for (int row = 0; row < h; ++row) {
        // Bottom-up: output row 0 comes from the image's last line.
        const auto *in = reinterpret_cast<const QRgb *>(image.constScanLine(h - 1 - row));
        char *at = out + rowBytes * row;
        for (int x = 0; x < w; ++x) {
            const QRgb pixel = in[x];
            // BMP stores each pixel as blue, green, red.
            at[0] = static_cast<char>(qBlue(pixel));
            at[1] = static_cast<char>(qGreen(pixel));
            at[2] = static_cast<char>(qRed(pixel));
            at += 3;
        }
        // Pads the row with zeros up to the stride: width 5 gives 15 bytes of pixels in a 16-byte
        // row, so one zero.
        std::memset(at, 0, static_cast<std::size_t>(out + rowBytes * (row + 1) - at));
    }
    return true;
}

bool clsBMPJoin::WriteBMP(const platform::Surface &sImage, const QString &FileName, std::int32_t BMPWidth,
                          std::int32_t BMPHeight)
{
    if (!WriteBMPHeadInformation(FileName, BMPWidth, BMPHeight)) {
        reportWritingError();
        return false;
    }
    QByteArray data;
    const bool ok = GetImageMapData(sImage, data) && WriteBMPMapData(data);
    // Runs even after a failure so the file is closed.
    WriteBMPEnd();
    // Errors found while finishing also fail the call.
    return ok && !hadErrors_;
}

} // namespace conversion
