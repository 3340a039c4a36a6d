#pragma once

#include <cstdint>

namespace wordart {

// One pixel of the drawn words.
struct WZCell {
    // 1-based position in the input of the character whose advance covers
    // this column; -1 until assigned.
    std::int32_t CharIndex = -1;
    // 1 when the pixel is drawn in exactly the text colour, else 0.
    std::int16_t Ink = 0;
};

} // namespace wordart
