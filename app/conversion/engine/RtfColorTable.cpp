#include "conversion/engine/RtfColorTable.h"

namespace conversion {

namespace {
constexpr int kFirstBits = 10;
}

RtfColorTable::RtfColorTable()
    : slots_(std::size_t{1} << kFirstBits, Slot{kEmpty, 0}), mask_((1u << kFirstBits) - 1), shift_(32 - kFirstBits)
{
}

// Doubles the slots once half are taken; the table grows with the
// palette, not with the picture.
void RtfColorTable::grow()
{
    std::vector<Slot> old(slots_.size() * 2, Slot{kEmpty, 0});
    old.swap(slots_);
    mask_ = static_cast<std::uint32_t>(slots_.size() - 1);
    --shift_;
    for (const Slot &s : old) {
        if (s.color == kEmpty)
            continue;
        std::uint32_t slot = hash(s.color);
        while (slots_[slot].color != kEmpty)
            slot = (slot + 1) & mask_;
        slots_[slot] = s;
    }
}

} // namespace conversion
