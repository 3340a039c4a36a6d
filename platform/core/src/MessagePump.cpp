#include <platform/MessagePump.h>

#include <QCoreApplication>

namespace platform {

void MessagePump::doEvents()
{
    // Cheap when nothing waits: processEvents returns at once.
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace platform
