#include "animation/engine/PicturesAhead.h"

#include "animation/engine/RunStatusTexts.h"

#include <gmr/cDIBImage.h>
#include <platform/Surface.h>

#include <QThreadPool>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace animation {

struct PicturesAhead::Reading {
    int index = 0;
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    bool ready = false;
    std::unique_ptr<gmr::cDIBImage> frame;
    QImage picture;
};

namespace {

using Reading = PicturesAhead::Reading;

// Runs work on a worker thread; its result (false on any error, a library
// error included) marks the reading finished.
std::shared_ptr<Reading> startReading(int index, std::function<bool(Reading &)> work)
{
    auto reading = std::make_shared<Reading>();
    reading->index = index;
    QThreadPool::globalInstance()->start([reading, work = std::move(work)] {
        bool ready = false;
        try {
            ready = work(*reading);
        } catch (...) {
            ready = false;
        }
        const std::lock_guard lock(reading->mutex);
        reading->ready = ready;
        reading->finished = true;
        reading->done.notify_all();
    });
    return reading;
}

// Runs whileWaiting every few milliseconds until the reading is done;
// false when whileWaiting gave up first.
bool waitUntilFinished(Reading &reading, const std::function<bool()> &whileWaiting)
{
    constexpr std::chrono::milliseconds kEvents{10};
    std::unique_lock lock(reading.mutex);
    while (!reading.done.wait_for(lock, kEvents, [&reading] { return reading.finished; })) {
        lock.unlock();
        if (!whileWaiting())
            return false;
        lock.lock();
    }
    return true;
}

} // namespace

PicturesAhead::PicturesAhead(std::shared_ptr<const PictureList> pictures, common::RunHost &host)
    : pictures_(std::move(pictures)), host_(host)
{}

PicturesAhead::~PicturesAhead() = default;

int PicturesAhead::count() const { return pictures_->count(); }

bool PicturesAhead::load(int index, platform::Surface &surface) const { return pictures_->load(index, surface); }

std::shared_ptr<PicturesAhead::Reading> PicturesAhead::start(int index, std::int32_t width, std::int32_t height,
                                                             std::unique_ptr<gmr::cDIBImage> reuse) const
{
    // The worker owns what it works on until the reading is finished.
    auto buffer = std::make_shared<std::unique_ptr<gmr::cDIBImage>>(std::move(reuse));
    return startReading(index, [pictures = pictures_, index, width, height, buffer](Reading &reading) {
        const bool ready = pictures->frameImage(index, width, height, *buffer);
        reading.frame = std::move(*buffer);
        return ready;
    });
}

bool PicturesAhead::waitFor(Reading &reading) const
{
    // Events run every few milliseconds, so a Stop press is seen at once.
    return waitUntilFinished(reading, [this] {
        host_.yield();
        if (host_.stopRequest().requested()) {
            if (host_.confirmStop())
                return false;
            host_.stopRequest().clear();
        }
        return true;
    });
}

bool PicturesAhead::frameImage(int index, std::int32_t width, std::int32_t height,
                               std::unique_ptr<gmr::cDIBImage> &image) const
{
    std::shared_ptr<Reading> reading = next_ && next_->index == index ? next_ : start(index, width, height, nullptr);
    next_.reset();
    host_.setStatusText(RunStatusTexts::makingFrame(index + 1));
    if (!waitFor(*reading) || !reading->ready)
        return false;
    // The next frame is prepared while this one is written, in the buffer
    // the last frame leaves.
    std::unique_ptr<gmr::cDIBImage> previous = std::move(image);
    image = std::move(reading->frame);
    if (index + 1 < count())
        next_ = start(index + 1, width, height, std::move(previous));
    return true;
}

bool LoadPictureAside(const QString &path, platform::Surface &surface, const std::function<void()> &whileWaiting)
{
    const int backColor = surface.backColor();
    const std::shared_ptr<Reading> reading = startReading(0, [path, backColor](Reading &r) {
        platform::Surface aside;
        aside.setBackColor(backColor);
        if (!aside.load(path))
            return false;
        r.picture = aside.image();
        return true;
    });
    waitUntilFinished(*reading, [&whileWaiting] {
        whileWaiting();
        return true;
    });
    if (!reading->ready)
        return false;
    surface.setImage(reading->picture);
    return true;
}

} // namespace animation
