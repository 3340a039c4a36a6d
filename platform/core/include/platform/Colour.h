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
    static constexpr Colour fromRgb(int rgb)
    {
        return {static_cast<std::uint8_t>((rgb >> 16) & 0xFF), static_cast<std::uint8_t>((rgb >> 8) & 0xFF),
                static_cast<std::uint8_t>(rgb & 0xFF)};
    }
    static Colour fromQColor(const QColor &c)
    {
        return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                static_cast<std::uint8_t>(c.blue())};
    }

    // Brightness 0 (black) to 255 (white), weighted as the gray value of a
    // pixel is.
    constexpr int luma() const { return (9798 * r + 19235 * g + 3735 * b) >> 15; }

    constexpr int toBgr() const { return r | (g << 8) | (b << 16); }
    constexpr int toRgb() const { return (r << 16) | (g << 8) | b; }
    QColor toQColor() const { return QColor(r, g, b); }

    friend constexpr bool operator==(const Colour &, const Colour &) = default;
};

inline constexpr Colour kWhite{255, 255, 255};
inline constexpr Colour kBlack{0, 0, 0};

// Characters lighter than what is behind them: their ink adds light, so the
// densest characters must stand for the brightest pixels.
constexpr bool isLightInk(Colour ink, Colour background) { return ink.luma() > background.luma(); }

// The character colour that shows on a background when none was chosen.
constexpr Colour contrastingInk(Colour background) { return background.luma() < 128 ? kWhite : kBlack; }

} // namespace platform
