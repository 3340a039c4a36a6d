#pragma once

#include <gmr/ClassIds.h>
#include <gmr/Component.h>
#include <gmr/Export.h>

#include <QString>

namespace gmr {

class GMR_EXPORT CharFun : public Object {
public:
    static constexpr Guid ClassId = clsid::CharFun;
    static constexpr const char *ProgId = "GMRLib.CharFun";
};

} // namespace gmr
