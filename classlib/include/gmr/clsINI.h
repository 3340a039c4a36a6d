#pragma once

#include <gmr/ClassIds.h>
#include <gmr/Component.h>
#include <gmr/Export.h>

#include <QString>

namespace gmr {

class GMR_EXPORT clsINI : public Object {
public:
    static constexpr Guid ClassId = clsid::clsINI;
    static constexpr const char *ProgId = "GMRLib.clsINI";
};

} // namespace gmr
