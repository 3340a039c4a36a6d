#pragma once

// Pixel-block arithmetic of device-independent images and the conversions
// between a pixel block and the RGB32 image of a surface.

#include <gmr/DibFormat.h>

#include <QImage>
#include <QPointF>

#include <cstdint>
#include <span>

namespace gmr::detail {

// Bytes of one padded row; Error 6 when it does not fit 32 bits.
std::int32_t bytesPerScanLine(std::int32_t width, std::int32_t bitCount);

// Entry i = i × 255 ÷ (2^bitCount − 1), rounded; the entries beyond stay 0.
void fillGrayTable(std::span<RgbQuad, 256> table, int bitCount);

// Whole-image conversions; `image` has the block's size, rows top-down.
void blockToImage(const std::uint8_t *bits, std::int32_t stride, int bitCount, std::span<const RgbQuad, 256> table,
                  QImage &image);
// Low bit counts take the nearest colour of the table.
void imageToBlock(const QImage &image, std::uint8_t *bits, std::int32_t stride, int bitCount,
                  std::span<const RgbQuad, 256> table);

// Copies src onto the parallelogram of dst whose corners the source's
// upper-left, upper-right and lower-left corners go to (pixel-edge
// coordinates). Each covered destination pixel takes the source pixel
// under its centre.
void projectParallelogram(const QImage &src, QImage &dst, QPointF upperLeft, QPointF upperRight, QPointF lowerLeft);

} // namespace gmr::detail
