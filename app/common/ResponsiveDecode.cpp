#include "common/ResponsiveDecode.h"

#include <platform/Surface.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

#include <memory>

namespace common {

QImage DecodePictureResponsively(const QString &path, int backColor)
{
    if (!QCoreApplication::instance())
        return platform::Surface::decode(path, backColor);
    QImage decoded;
    // QImage, unlike QPixmap, may be made on any thread; a failure to
    // allocate reads as an unreadable picture, as it does on this thread.
    const std::unique_ptr<QThread> worker(QThread::create([&decoded, path, backColor] {
        try {
            decoded = platform::Surface::decode(path, backColor);
        } catch (...) {
            decoded = QImage();
        }
    }));
    QEventLoop loop;
    // Queued to this thread, so an early finish still ends the loop.
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec();
    // The application quitting ends every loop early.
    worker->wait();
    return decoded;
}

} // namespace common
