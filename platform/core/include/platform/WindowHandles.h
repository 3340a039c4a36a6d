#pragma once

#include <platform/Export.h>

class QWidget;
#include <cstdint>

namespace platform {

// Small 32-bit handles for windows, for interfaces that pass an owner
// window as a number. 0 is "no window".
class PLATFORM_EXPORT WindowHandles {
public:
    static std::int32_t handleOf(QWidget *widget);
    // nullptr for 0, an unknown handle or a window that has gone.
    static QWidget *widgetOf(std::int32_t handle);
};

} // namespace platform
