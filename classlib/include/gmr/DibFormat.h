#pragma once

// The documented layout of a device-independent image: the 40-byte
// information header and the 4-byte colour-table entries that follow it.

#include <cstdint>

namespace gmr {

struct BitmapInfoHeader {
    std::uint32_t biSize = 0;
    std::int32_t biWidth = 0;
    // Positive: rows are stored bottom-up.
    std::int32_t biHeight = 0;
    std::uint16_t biPlanes = 0;
    std::uint16_t biBitCount = 0;
    std::uint32_t biCompression = 0; // 0: uncompressed RGB
    std::uint32_t biSizeImage = 0;
    std::int32_t biXPelsPerMeter = 0;
    std::int32_t biYPelsPerMeter = 0;
    std::uint32_t biClrUsed = 0;
    std::uint32_t biClrImportant = 0;
};
static_assert(sizeof(BitmapInfoHeader) == 40);

struct RgbQuad {
    std::uint8_t rgbBlue = 0;
    std::uint8_t rgbGreen = 0;
    std::uint8_t rgbRed = 0;
    std::uint8_t rgbReserved = 0;

    friend constexpr bool operator==(const RgbQuad &, const RgbQuad &) = default;
};
static_assert(sizeof(RgbQuad) == 4);

} // namespace gmr
