#include "animation/engine/PicturesAhead.h"

#include <platform/Surface.h>

#include <QThreadPool>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace animation {

// One picture being read; shared with the worker, which may outlive a
// stopped run.
struct PicturesAhead::Reading {
    int index = 0;
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    bool loaded = false;
    QImage image;
};

PicturesAhead::PicturesAhead(std::shared_ptr<const PictureList> pictures, common::RunHost &host)
    : pictures_(std::move(pictures)), host_(host)
{
}

PicturesAhead::~PicturesAhead() = default;

int PicturesAhead::count() const
{
    return pictures_->count();
}

std::shared_ptr<PicturesAhead::Reading> PicturesAhead::start(int index) const
{
    auto reading = std::make_shared<Reading>();
    reading->index = index;
    QThreadPool::globalInstance()->start([reading, pictures = pictures_] {
        // The same white background the frame surface has.
        platform::Surface surface;
        surface.setBackColor(0xFFFFFF);
        const bool loaded = pictures->load(reading->index, surface);
        const std::lock_guard lock(reading->mutex);
        reading->loaded = loaded;
        if (loaded)
            reading->image = surface.image();
        reading->finished = true;
        reading->done.notify_all();
    });
    return reading;
}

bool PicturesAhead::waitFor(Reading &reading) const
{
    // Events run every few milliseconds, so a Stop press is seen at once.
    constexpr std::chrono::milliseconds kEvents{10};
    std::unique_lock lock(reading.mutex);
    while (!reading.done.wait_for(lock, kEvents, [&reading] { return reading.finished; })) {
        lock.unlock();
        host_.yield();
        if (host_.stopRequest().requested()) {
            if (host_.confirmStop())
                return false;
            host_.stopRequest().clear();
        }
        lock.lock();
    }
    return true;
}

bool PicturesAhead::load(int index, platform::Surface &surface) const
{
    std::shared_ptr<Reading> reading = next_ && next_->index == index ? next_ : start(index);
    next_.reset();
    host_.setStatusText(QStringLiteral("Making frame %1 ...").arg(index + 1));
    if (!waitFor(*reading))
        return false;
    if (!reading->loaded)
        return false;
    // The next picture is read while this one becomes a frame.
    if (index + 1 < count())
        next_ = start(index + 1);
    surface.setImage(reading->image);
    reading->image = QImage();
    return true;
}

} // namespace animation
