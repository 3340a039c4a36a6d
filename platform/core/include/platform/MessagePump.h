#pragma once

#include <platform/Export.h>

namespace platform {

class PLATFORM_EXPORT MessagePump {
public:
    // Processes the events waiting for the running application once;
    // returns at once when none is waiting or there is no application.
    static void doEvents();
};

} // namespace platform
