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

    // Gives the application's widgets the program's style, once, before
    // any window is made. True when that raised no error.
    bool InitCommonControlsVB();
};

} // namespace gmr
