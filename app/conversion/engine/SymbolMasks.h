#pragma once

// The symbols of the shape mode as coverage masks of one cell sampled 8 x 16:
// which samples a symbol inks. Block elements and braille are exact
// rectangles; ASCII symbols are rendered once in the art's font.

#include "conversion/engine/ShapeSymbols.h"

#include <QFont>

#include <array>
#include <cstdint>
#include <vector>

namespace conversion {

struct ShapeCell {
    static constexpr int kColumns = 8;
    static constexpr int kRows = 16;
    static constexpr int kSamples = kColumns * kRows;
};

struct SymbolMask {
    char32_t code = U' ';
    // Bit y * 8 + x is sample (x, y): rows 0-7 in bits[0], rows 8-15 in bits[1].
    std::array<std::uint64_t, 2> bits{};
    // Block elements and braille are drawn as rectangles (the mask itself);
    // ASCII symbols as glyphs of the font.
    bool geometric = false;

    bool test(int x, int y) const { return bits[y >> 3] >> ((y & 7) * 8 + x) & 1; }
    void set(int x, int y) { bits[y >> 3] |= std::uint64_t{1} << ((y & 7) * 8 + x); }
    int ink() const;
};

class SymbolMasks {
public:
    // The masks of `symbols`, without duplicates; `font` is the art's font,
    // used only for ASCII.
    SymbolMasks(ShapeSymbols symbols, const QFont &font);

    const std::vector<SymbolMask> &masks() const { return masks_; }

    // The geometric sets on their own, for tests and the renderer.
    static std::vector<SymbolMask> blockMasks();
    static std::vector<SymbolMask> brailleMasks();
    static std::vector<SymbolMask> asciiMasks(const QFont &font);

private:
    void add(const std::vector<SymbolMask> &masks);

    std::vector<SymbolMask> masks_;
};

} // namespace conversion
