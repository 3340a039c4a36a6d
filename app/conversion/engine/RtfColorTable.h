#pragma once

// The colour table of a coloured RTF document: one entry per distinct
// colour, numbered in the order of first use. Runs of a colour seen before
// refer back to its entry, so the table stays as small as the picture's
// palette (readers slow down badly on long tables).

#include <QRgb>

#include <cstdint>
#include <vector>

namespace conversion {

class RtfColorTable {
public:
    RtfColorTable();

    // The entry of a colour (0x00RRGGBB); `added` is set when the colour was
    // new and its entry has just been numbered.
    std::uint32_t indexOf(QRgb color, bool &added)
    {
        for (std::uint32_t slot = hash(color);; slot = (slot + 1) & mask_) {
            Slot &s = slots_[slot];
            if (s.color == color) {
                added = false;
                return s.index;
            }
            if (s.color == kEmpty) {
                added = true;
                s = {color, count_};
                if (++count_ * 2 > slots_.size())
                    grow();
                return count_ - 1;
            }
        }
    }
    std::uint32_t size() const { return count_; }

private:
    struct Slot {
        std::uint32_t color;
        std::uint32_t index;
    };
    // No 24-bit colour has these bits.
    static constexpr std::uint32_t kEmpty = 0xFFFFFFFFu;

    std::uint32_t hash(QRgb color) const { return (color * 2654435761u) >> shift_ & mask_; }
    void grow();

    std::vector<Slot> slots_;
    std::uint32_t mask_ = 0;
    int shift_ = 0;
    std::uint32_t count_ = 0;
};

} // namespace conversion
