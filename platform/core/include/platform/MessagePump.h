#pragma once

#include <platform/Export.h>

#include <QElapsedTimer>

namespace platform {

class PLATFORM_EXPORT MessagePump {
public:
    // Processes the events waiting for the running application once;
    // returns at once when none is waiting or there is no application.
    static void doEvents();
};

// The events served at most once every few milliseconds (at the first call
// always): for a run that yields at every row, far more often than a window
// needs to stay responsive. Between turns a call costs one clock read.
class PLATFORM_EXPORT PacedMessagePump {
public:
    explicit PacedMessagePump(qint64 everyMs = 5) : everyMs_(everyMs) {}

    void doEvents();

private:
    qint64 everyMs_;
    QElapsedTimer served_;
};

} // namespace platform
