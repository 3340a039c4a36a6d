/*
 * Encodes every character of a text once into one shared byte buffer, with offsets_ marking where
 * each character's bytes end, so put() copies a slice; e.g. encodings of 1 and 3 bytes give
 * offsets {0, 1, 4}.
 */
#include "conversion/engine/EncodedChars.h"

#include <algorithm>

namespace conversion {

EncodedChars::EncodedChars(QStringView chars, EscapeFunction escape)
{
    offsets_.reserve(static_cast<std::size_t>(chars.size()) + 1);
    for (const QChar ch : chars) {
        const qsizetype before = bytes_.size();
        escape(ch.unicode(), bytes_);
        maxLength_ = std::max(maxLength_, bytes_.size() - before);
        offsets_.push_back(static_cast<std::uint32_t>(bytes_.size()));
    }
}

} // namespace conversion
