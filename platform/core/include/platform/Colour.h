#pragma once

// A colour as the program keeps it: red, green and blue, 0..255 each. The
// stored and library form is the integer 0x00BBGGRR (red in the low byte);
// convert at the edges with fromBgr/toBgr instead of swapping bytes by hand.

#include <QColor>

#include <cstdint>

namespace platform {

struct Colour {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    static constexpr Colour fromBgr(int bgr)
    {
        return {static_cast<std::uint8_t>(bgr & 0xFF), static_cast<std::uint8_t>((bgr >> 8) & 0xFF),
                static_cast<std::uint8_t>((bgr >> 16) & 0xFF)};
    }
    static constexpr Colour fromRgb(int rgb) { return {static_cast<std::uint8_t>((rgb >> 16) & 0xFF),
                                                        static_cast<std::uint8_t>((rgb >> 8) & 0xFF),
                                                        static_cast<std::uint8_t>(rgb & 0xFF)}; }
    static Colour fromQColor(const QColor &c)
    {
        return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                static_cast<std::uint8_t>(c.blue())};
    }

    constexpr int toBgr() const { return r | (g << 8) | (b << 16); }
    constexpr int toRgb() const { return (r << 16) | (g << 8) | b; }
    QColor toQColor() const { return QColor(r, g, b); }

    friend constexpr bool operator==(const Colour &, const Colour &) = default;
};

inline constexpr Colour kWhite{255, 255, 255};
inline constexpr Colour kBlack{0, 0, 0};

} // namespace platform
