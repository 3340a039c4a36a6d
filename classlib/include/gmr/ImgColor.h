#pragma once

#include <gmr/ClassIds.h>
#include <gmr/Component.h>
#include <gmr/Export.h>

#include <QString>

namespace gmr {

class GMR_EXPORT ImgColor : public Object {
public:
    static constexpr Guid ClassId = clsid::ImgColor;
    static constexpr const char *ProgId = "GMRLib.ImgColor";
};

} // namespace gmr
