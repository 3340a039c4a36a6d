#pragma once

#include <gmr/ClassIds.h>
#include <gmr/Component.h>
#include <gmr/Export.h>

#include <QString>

namespace gmr {

class GMR_EXPORT StrFun : public Object {
public:
    static constexpr Guid ClassId = clsid::StrFun;
    static constexpr const char *ProgId = "GMRLib.StrFun";
};

} // namespace gmr
