/*
 * Resolves all 256 gray levels up front, storing each level's character and its escaped bytes, so
 * rows need no further GetRelationChar calls.
 */
#include "conversion/engine/GrayLevelTable.h"

#include <gmr/Tesslo.h>

#include <QByteArray>

#include <algorithm>
#include <cstring>

namespace conversion {

GrayLevelTable::GrayLevelTable(gmr::Tesslo &tesslo, const QString &grayChars, bool doubleWidth, EscapeFunction escape)
{
    for (int gray = 0; gray < 256; ++gray) {
        const QChar ch = tesslo.GetRelationChar(grayChars, gray);
        QByteArray bytes;
        escape(ch.unicode(), bytes);
        if (doubleWidth)
            bytes.append(bytes);
        Entry &e = entries_[static_cast<std::size_t>(gray)];
        // At most kMaxBytes bytes are kept per level, which is the size of Entry::bytes.
        e.length = static_cast<int>(std::min<qsizetype>(bytes.size(), kMaxBytes));
        std::memcpy(e.bytes, bytes.constData(), static_cast<std::size_t>(e.length));
        chars_[static_cast<std::size_t>(gray)] = ch;
        maxLength_ = std::max(maxLength_, e.length);
    }
}

} // namespace conversion
