#pragma once

// The gray-chars mode per gray level: which character a level gets, and its
// output bytes (twice with doubling). Built once per conversion with one
// Tesslo.GetRelationChar call per level, so a cell is a table lookup.

#include "conversion/engine/TextEscapes.h"

#include <gmr/ImgColor.h>

#include <QChar>
#include <QRgb>
#include <QString>

#include <array>
#include <cstdint>

namespace gmr {
class Tesslo;
}

namespace conversion {

class GrayLevelTable {
public:
    static constexpr int kMaxBytes = 24;

    GrayLevelTable(gmr::Tesslo &tesslo, const QString &grayChars, bool doubleWidth, EscapeFunction escape);

    // ImgColor.GrayValue of a pixel.
    static int grayOf(QRgb pixel) { return gmr::ImgColor::grayOfComponents(qRed(pixel), qGreen(pixel), qBlue(pixel)); }

    QChar charOf(int gray) const { return chars_[static_cast<std::size_t>(gray)]; }
    // Copies the bytes of a level to out; returns the new end.
    char *put(int gray, char *out) const
    {
        const Entry &e = entries_[static_cast<std::size_t>(gray)];
        for (int i = 0; i < e.length; ++i)
            out[i] = e.bytes[i];
        return out + e.length;
    }
    int maxLength() const { return maxLength_; }

private:
    struct Entry {
        char bytes[kMaxBytes];
        int length;
    };
    std::array<QChar, 256> chars_{};
    std::array<Entry, 256> entries_{};
    int maxLength_ = 0;
};

} // namespace conversion
