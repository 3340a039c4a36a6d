#pragma once

// The colour table of a coloured RTF document: one entry per distinct
// colour, numbered in the order of first use. Runs of a colour seen before
// refer back to its entry, so the table stays as small as the picture's
// palette (readers slow down badly on long tables).

#include <QRgb>

#include <cstdint>
#include <memory>
#include <vector>

namespace conversion {

class RtfColorTable {
public:
    RtfColorTable();
    ~RtfColorTable();

    // The entry of a colour (0x00RRGGBB); `added` is set when the colour was
    // new and its entry has just been numbered.
    std::uint32_t indexOf(QRgb color, bool &added)
    {
        std::unique_ptr<std::uint32_t[]> &cube = cubes_[cubeOf(color)];
        if (!cube)
            cube = newCube();
        std::uint32_t &entry = cube[cellOf(color)];
        added = entry == 0;
        if (added)
            entry = ++count_;
        return entry - 1;
    }
    std::uint32_t size() const { return count_; }

private:
    // Colours are looked up by 8 × 8 × 8 cubes of the colour space: the
    // colours of neighbouring cells are mostly in the same few cubes, which
    // stay in the cache, and a picture only pays for the cubes it uses.
    static constexpr int kCubes = 32768;
    static constexpr int kCubeSize = 512;
    static std::uint32_t cubeOf(QRgb c) { return (c >> 9 & 0x7C00) | (c >> 6 & 0x3E0) | (c >> 3 & 0x1F); }
    static std::uint32_t cellOf(QRgb c) { return (c >> 10 & 0x1C0) | (c >> 5 & 0x38) | (c & 0x7); }
    static std::unique_ptr<std::uint32_t[]> newCube();

    // Entry number + 1 of each colour; 0 for a colour not seen yet.
    std::vector<std::unique_ptr<std::uint32_t[]>> cubes_;
    std::uint32_t count_ = 0;
};

} // namespace conversion
