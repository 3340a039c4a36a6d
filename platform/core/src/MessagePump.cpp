#include <platform/MessagePump.h>

#include <QCoreApplication>

namespace platform {

void MessagePump::doEvents()
{
    // Cheap when nothing waits: processEvents returns at once.
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void PacedMessagePump::doEvents()
{
    if (served_.isValid() && !served_.hasExpired(everyMs_))
        return;
    served_.start();
    MessagePump::doEvents();
}

} // namespace platform
