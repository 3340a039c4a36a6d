#pragma once

#include <gmr/ClassIds.h>
#include <gmr/Component.h>
#include <gmr/Export.h>

#include <QString>
#include <cstdint>

namespace gmr {

// Splits 0x00BBGGRR colours and computes their gray level.
class GMR_EXPORT ImgColor : public Object {
public:
    static constexpr Guid ClassId = clsid::ImgColor;
    static constexpr const char *ProgId = "GMRLib.ImgColor";

    std::int32_t GetRed(std::int32_t vColor) const noexcept;
    std::int32_t GetGreen(std::int32_t vColor) const noexcept;
    std::int32_t GetBlue(std::int32_t vColor) const noexcept;
    // 0 (black) .. 255 (white), luma weights scaled to 32768.
    std::int32_t GrayValue(std::int32_t vColor) const noexcept;
    // The colour whose three components all equal GrayValue(vColor).
    std::int32_t GrayRGB(std::int32_t vColor) const noexcept;

    // The gray rule on components 0..255, inline for per-pixel loops that
    // must choose exactly as GrayValue does. The weights add up to 32768,
    // so the sum stays below 2^23.
    static constexpr std::int32_t grayOfComponents(std::int32_t red, std::int32_t green, std::int32_t blue) noexcept
    {
        return (9798 * red + 19235 * green + 3735 * blue) / 32768;
    }
};

} // namespace gmr
