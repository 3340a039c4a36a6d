#pragma once

#include <gmr/ClassIds.h>
#include <gmr/Component.h>
#include <gmr/Export.h>

#include <QString>
#include <cstdint>

namespace gmr {

// Full-width characters are those that take two bytes in code page 936; they
// occupy two half-width columns in the art. Characters outside the Basic
// Multilingual Plane and characters the code page lacks count as half-width.
class GMR_EXPORT CharFun : public Object {
public:
    static constexpr Guid ClassId = clsid::CharFun;
    static constexpr const char *ProgId = "GMRLib.CharFun";

    std::int32_t CountChnNum(const QString &sStr) const;
    // True when the first character of s is full-width; false for "".
    bool QJChar(const QString &s) const;
    std::int32_t QJCharNum(const QString &s) const;
    // Non-overlapping occurrences of subStr in dStr, exact comparison.
    // An empty subStr occurs 0 times.
    std::int32_t CharNum(const QString &dStr, const QString &subStr) const;
};

} // namespace gmr
