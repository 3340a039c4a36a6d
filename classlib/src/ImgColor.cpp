#include <gmr/ImgColor.h>

namespace gmr {

// Division truncates toward zero like the interface's integer division, so a
// negative colour splits the same way the callers have always seen.
std::int32_t ImgColor::GetRed(std::int32_t vColor) const noexcept { return vColor & 0xFF; }
std::int32_t ImgColor::GetGreen(std::int32_t vColor) const noexcept { return (vColor / 256) & 0xFF; }
std::int32_t ImgColor::GetBlue(std::int32_t vColor) const noexcept { return (vColor / 65536) & 0xFF; }

std::int32_t ImgColor::GrayValue(std::int32_t vColor) const noexcept
{
    return grayOfComponents(GetRed(vColor), GetGreen(vColor), GetBlue(vColor));
}

std::int32_t ImgColor::GrayRGB(std::int32_t vColor) const noexcept
{
    const std::int32_t gray = GrayValue(vColor);
    return gray | (gray << 8) | (gray << 16);
}

} // namespace gmr
