/*
 * Turns a Font Size answer into a float and checks it against the box's limits and the view's
 * limits.
 */
#include "artlib/engine/FontSize.h"

#include <cmath>
#include <limits>

namespace artlib {

std::optional<float> ParseFontSize(const QString &answer)
{
    bool ok = false;
    const double value = answer.trimmed().toDouble(&ok);
    // Refuses text that is not a number, infinities, and magnitudes a float cannot hold, so the
    // cast below never overflows; an answer of "1e300" gives none.
    if (!ok || !std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(value);
}

QString FontSizeText(float size) { return QString::number(size); }

bool FontSizeInBoxRange(float size) { return size >= kMinBoxFontSize && size <= kMaxBoxFontSize; }

bool ViewTakesFontSize(float size) { return size > 0.0f && size <= kMaxFontSize; }

} // namespace artlib
