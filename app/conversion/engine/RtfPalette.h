#pragma once

// The colours a coloured RTF document may use. Readers slow down badly on
// long colour tables (thousands of entries take minutes to open), so a
// picture of more than 256 colours gets an adaptive palette of 256: median
// cut over the picture's colours, refined by a few rounds of k-means in
// CIELAB, and every colour is given its perceptually nearest entry. A
// picture of at most 256 colours keeps every colour exactly.

#include <QImage>
#include <QRgb>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace conversion {

class RtfPalette {
public:
    static constexpr int kMaxEntries = 256;

    // Looks at every pixel of `picture` (Format_RGB32).
    explicit RtfPalette(const QImage &picture);
    ~RtfPalette();
    RtfPalette(const RtfPalette &) = delete;
    RtfPalette &operator=(const RtfPalette &) = delete;

    // At most 256 colours: each stands for itself.
    bool exact() const { return entries_.empty(); }
    const std::vector<QRgb> &entries() const { return entries_; }

    // The colour a pixel is written in (0x00RRGGBB).
    QRgb map(QRgb pixel)
    {
        if (exact())
            return pixel & 0xFFFFFF;
        std::unique_ptr<std::uint16_t[]> &cube = nearest_[cubeOf(pixel)];
        if (!cube)
            cube = std::make_unique<std::uint16_t[]>(kCubeSize); // zeroed: not looked up yet
        std::uint16_t &slot = cube[cellOf(pixel)];
        if (slot == 0)
            slot = static_cast<std::uint16_t>(nearestEntry(pixel) + 1);
        return entries_[slot - 1u];
    }

    struct Lab {
        float l, a, b;
    };
    static Lab toLab(QRgb colour);

private:
    static constexpr int kCubes = 32768;
    static constexpr int kCubeSize = 512;
    static std::uint32_t cubeOf(QRgb c) { return (c >> 9 & 0x7C00) | (c >> 6 & 0x3E0) | (c >> 3 & 0x1F); }
    static std::uint32_t cellOf(QRgb c) { return (c >> 10 & 0x1C0) | (c >> 5 & 0x38) | (c & 0x7); }

    int nearestEntry(QRgb colour) const;

    // Empty when the picture's own colours are few enough.
    std::vector<QRgb> entries_;
    std::vector<Lab> entryLab_;
    // Entry + 1 of each colour looked up so far, by 8 × 8 × 8 cubes.
    std::vector<std::unique_ptr<std::uint16_t[]>> nearest_;
};

} // namespace conversion
