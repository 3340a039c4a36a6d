#pragma once

#include <gmr/ClassIds.h>
#include <gmr/Component.h>
#include <gmr/Export.h>

#include <QString>

namespace gmr {

class GMR_EXPORT Tesslo : public Object {
public:
    static constexpr Guid ClassId = clsid::Tesslo;
    static constexpr const char *ProgId = "GMRLib.Tesslo";
};

} // namespace gmr
