#pragma once

#include <gmr/ClassIds.h>
#include <gmr/Component.h>
#include <gmr/Export.h>

#include <QString>

namespace gmr {

class GMR_EXPORT XPStyle : public Object {
public:
    static constexpr Guid ClassId = clsid::XPStyle;
    static constexpr const char *ProgId = "GMRLib.XPStyle";
};

} // namespace gmr
