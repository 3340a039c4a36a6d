#pragma once

#include <gmr/ClassIds.h>
#include <gmr/Component.h>
#include <gmr/Export.h>

#include <QString>
#include <cstdint>

namespace gmr {

class GMR_EXPORT StrFun : public Object {
public:
    static constexpr Guid ClassId = clsid::StrFun;
    static constexpr const char *ProgId = "GMRLib.StrFun";

    // s repeated n times; n = 0 gives "". Negative n: Error 5. A result too
    // large for memory: Error 7.
    QString StringE(std::int32_t n, const QString &s) const;
    // Same, stored into the caller's outResult.
    void StringES(QString &outResult, std::int32_t n, const QString &s) const;
};

} // namespace gmr
