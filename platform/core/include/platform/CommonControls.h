#pragma once

// Preparing the look of the common controls. The widget layer installs what
// it means for its toolkit; a program without widgets has nothing to style.

#include <platform/Export.h>

#include <functional>

namespace platform {

class PLATFORM_EXPORT CommonControls {
public:
    // Runs the installed initializer; true when there is none.
    static bool initialize();
    static void setInitializer(std::function<bool()> initializer);
};

} // namespace platform
