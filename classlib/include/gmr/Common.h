#pragma once

#include <gmr/ClassIds.h>
#include <gmr/Component.h>
#include <gmr/Export.h>

#include <QString>

namespace gmr {

class GMR_EXPORT Common : public Object {
public:
    static constexpr Guid ClassId = clsid::Common;
    static constexpr const char *ProgId = "GMRLib.Common";
};

} // namespace gmr
