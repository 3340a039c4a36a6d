/*
 * Converts between bottom-up pixel blocks and 32-bit QImage pixels. A block holds 1-, 4- or 8-bit
 * indexed rows or 24-bit blue-green-red rows, each padded to a multiple of four bytes.
 * blockToImage expands indices through the colour table, and imageToBlock maps colours back to the
 * nearest table entry through a cached search. bytesPerScanLine gives the padded row size that
 * both directions step by. fillGrayTable builds an even gray ramp for indexed depths.
 * projectParallelogram samples a source picture onto a parallelogram of a destination. Image scan
 * lines are read and written as QRgb, so images must be in a 32-bit format.
 */
#include "DibPixels.h"

#include <gmr/Error.h>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>

namespace gmr::detail {

namespace {

QRgb toRgb(const RgbQuad &q) { return qRgb(q.rgbRed, q.rgbGreen, q.rgbBlue); }

// For the indexed depths this is 2, 16 or 256 table entries.
int tableSize(int bitCount) { return 1 << bitCount; }

// Index of a pixel of a 1-, 4- or 8-bit row; the leftmost pixel sits in
// the high bits of its byte.
int indexAt(const std::uint8_t *row, int x, int bitCount)
{
    switch (bitCount) {
    case 1:
        // For example, x = 10 at 1 bit reads byte 1 shifted right by 7 - 2 = 5.
        return (row[x >> 3] >> (7 - (x & 7))) & 1;
    case 4:
        // An even x takes the high nibble of its byte, and an odd x the low nibble.
        return (row[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xF;
    default:
        return row[x];
    }
}

// ORs the index into place, so the row must start cleared and the index must fit in bitCount bits;
// imageToBlock clears each row before filling it.
void putIndex(std::uint8_t *row, int x, int bitCount, int index)
{
    switch (bitCount) {
    case 1:
        row[x >> 3] = static_cast<std::uint8_t>(row[x >> 3] | (index << (7 - (x & 7))));
        break;
    case 4:
        row[x >> 1] = static_cast<std::uint8_t>(row[x >> 1] | (index << ((x & 1) ? 0 : 4)));
        break;
    default:
        row[x] = static_cast<std::uint8_t>(index);
        break;
    }
}

// Nearest table colour by squared distance, first index on a tie. A small
// direct-mapped cache keeps pictures of few colours cheap.
class NearestIndex {
public:
    NearestIndex(std::span<const RgbQuad, 256> table, int count) : table_(table), count_(count)
    {
        // 0xFFFFFFFF never equals a key, whose top byte is always zero, so every slot starts
        // empty.
        keys_.fill(0xFFFFFFFFu);
    }

    int operator()(QRgb rgb)
    {
        // Alpha is masked off, so two colours that differ only in alpha share one cache entry. A
        // colliding colour simply replaces the slot's entry.
        const QRgb key = rgb & 0x00FFFFFFu;
        // XOR with shifted copies mixes the red and green bits into the low 12 bits; kSlots is a
        // power of two, so the mask picks a slot.
        const std::size_t slot = (key ^ (key >> 11) ^ (key >> 17)) & (kSlots - 1);
        if (keys_[slot] != key) {
            keys_[slot] = key;
            values_[slot] = static_cast<std::uint8_t>(search(key));
        }
        return values_[slot];
    }

private:
    static constexpr std::size_t kSlots = 4096;

    // Exhaustive over the first count_ entries; strict less-than keeps the lowest index on a tie.
    int search(QRgb key) const
    {
        const int r = qRed(key);
        const int g = qGreen(key);
        const int b = qBlue(key);
        int best = 0;
        int bestDistance = std::numeric_limits<int>::max();
        for (int i = 0; i < count_; ++i) {
            const RgbQuad &q = table_[static_cast<std::size_t>(i)];
            const int dr = r - q.rgbRed;
            const int dg = g - q.rgbGreen;
            const int db = b - q.rgbBlue;
            // At most 3 * 255 * 255 = 195075, well within int.
            const int distance = dr * dr + dg * dg + db * db;
            if (distance < bestDistance) {
                bestDistance = distance;
                best = i;
            }
        }
        return best;
    }

    std::span<const RgbQuad, 256> table_;
    int count_;
    std::array<QRgb, kSlots> keys_{};
    std::array<std::uint8_t, kSlots> values_{};
};

template <class Byte>
Byte *blockRow(Byte *bits, std::int32_t stride, int height, int y)
{
    // Bottom-up: the top row of the picture is the last row of the block.
    return bits + static_cast<std::ptrdiff_t>(height - 1 - y) * stride;
}

} // namespace

// Adding the padding and clearing the low two bits rounds up to a multiple of four bytes. For
// example, 24 bits at width 5 gives 15 + 3 = 18, masked to 16. Any depth other than 1, 4 or 8 is
// sized as 24-bit.
std::int32_t bytesPerScanLine(std::int32_t width, std::int32_t bitCount)
{
    const std::int64_t w = width;
    std::int64_t bytes = 0;
    switch (bitCount) {
    case 1:
        bytes = (w - 1) / 8 + 4;
        break;
    case 4:
        bytes = (w - 1) / 2 + 4;
        break;
    case 8:
        bytes = w + 3;
        break;
    default:
        bytes = 3 * w + 3;
        break;
    }
    // Throws instead of wrapping when the size does not fit in 32 bits.
    if (bytes > std::numeric_limits<std::int32_t>::max() || bytes < std::numeric_limits<std::int32_t>::min())
        throw Error::overflow();
    return static_cast<std::int32_t>(bytes) & ~3;
}

// Fills the first 2^bitCount entries evenly from 0 to 255. For example, at 4 bits top is 15, and
// index 1 gets (510 + 15) / 30 = 17.
void fillGrayTable(std::span<RgbQuad, 256> table, int bitCount)
{
    const int top = tableSize(bitCount) - 1;
    for (int i = 0; i <= top; ++i) {
        // Rounded half up; for 1, 4 and 8 bits the quotient is whole anyway.
        const auto level = static_cast<std::uint8_t>((i * 255 * 2 + top) / (2 * top));
        table[static_cast<std::size_t>(i)] = RgbQuad{level, level, level, 0};
    }
}

// The table is converted to QRgb once, so each indexed pixel costs one lookup. 24-bit rows are
// read as blue, green, red.
void blockToImage(const std::uint8_t *bits, std::int32_t stride, int bitCount, std::span<const RgbQuad, 256> table,
                  QImage &image)
{
    const int width = image.width();
    const int height = image.height();
    std::array<QRgb, 256> colors{};
    for (std::size_t i = 0; i < colors.size(); ++i)
        colors[i] = toRgb(table[i]);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t *from = blockRow(bits, stride, height, y);
        auto *to = reinterpret_cast<QRgb *>(image.scanLine(y));
        if (bitCount == 24) {
            for (int x = 0; x < width; ++x, from += 3)
                to[x] = qRgb(from[2], from[1], from[0]);
        } else {
            for (int x = 0; x < width; ++x)
                to[x] = colors[static_cast<std::size_t>(indexAt(from, x, bitCount))];
        }
    }
}

void imageToBlock(const QImage &image, std::uint8_t *bits, std::int32_t stride, int bitCount,
                  std::span<const RgbQuad, 256> table)
{
    const int width = image.width();
    const int height = image.height();
    if (bitCount == 24) {
        for (int y = 0; y < height; ++y) {
            std::uint8_t *to = blockRow(bits, stride, height, y);
            const auto *from = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < width; ++x, to += 3) {
                to[0] = static_cast<std::uint8_t>(qBlue(from[x]));
                to[1] = static_cast<std::uint8_t>(qGreen(from[x]));
                to[2] = static_cast<std::uint8_t>(qRed(from[x]));
            }
            // A reused block may hold an earlier picture's padding.
            std::memset(to, 0, static_cast<std::size_t>(stride - 3 * width));
        }
        return;
    }
    // The search covers only the depth's table size, so at 1 bit only entries 0 and 1 are
    // candidates.
    NearestIndex nearest(table, tableSize(bitCount));
    for (int y = 0; y < height; ++y) {
        std::uint8_t *to = blockRow(bits, stride, height, y);
        // The whole row, padding included, is cleared because putIndex only ORs bits in.
        std::memset(to, 0, static_cast<std::size_t>(stride));
        const auto *from = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < width; ++x)
            putIndex(to, x, bitCount, nearest(from[x]));
    }
}

// Inverse mapping: for each destination pixel centre, solves upperLeft + a*u + b*v = centre by
// Cramer's rule and takes the source pixel at (a*width, b*height), rounded down. With upperLeft
// (0,0), u (100,0), v (0,50) and a 200x100 source, pixel (49,24) gives a = 0.495 and b = 0.49, so
// source (99,49). Pixels that fall outside the source keep their colour. An empty source or a zero
// determinant changes nothing.
void projectParallelogram(const QImage &src, QImage &dst, QPointF upperLeft, QPointF upperRight, QPointF lowerLeft)
{
    const int sw = src.width();
    const int sh = src.height();
    const QPointF u = upperRight - upperLeft;
    const QPointF v = lowerLeft - upperLeft;
    const double det = u.x() * v.y() - u.y() * v.x();
    if (sw <= 0 || sh <= 0 || det == 0.0)
        return;
    for (int y = 0; y < dst.height(); ++y) {
        auto *to = reinterpret_cast<QRgb *>(dst.scanLine(y));
        for (int x = 0; x < dst.width(); ++x) {
            // Where the destination pixel's centre lies in the source, as
            // fractions of the source's width and height.
            const double dx = x + 0.5 - upperLeft.x();
            const double dy = y + 0.5 - upperLeft.y();
            const double a = (dx * v.y() - dy * v.x()) / det;
            const double b = (u.x() * dy - u.y() * dx) / det;
            const auto sx = static_cast<int>(std::floor(a * sw));
            const auto sy = static_cast<int>(std::floor(b * sh));
            if (sx >= 0 && sx < sw && sy >= 0 && sy < sh)
                to[x] = reinterpret_cast<const QRgb *>(src.constScanLine(sy))[sx];
        }
    }
}

} // namespace gmr::detail
