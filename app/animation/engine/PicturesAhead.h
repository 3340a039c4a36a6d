#pragma once

// The frames of a run read and prepared on a worker thread, one ahead of
// the frame being written, so that decoding, copying and resampling a big
// picture never hold up the window: while a frame is not ready yet, the
// host's events run and its Stop is answered. The frames are the same as
// made in place.

#include "animation/engine/PictureList.h"

#include <common/RunHost.h>

#include <functional>
#include <memory>

namespace animation {

class PicturesAhead : public PictureList {
public:
    PicturesAhead(std::shared_ptr<const PictureList> pictures, common::RunHost &host);
    ~PicturesAhead() override;

    int count() const override;
    bool load(int index, platform::Surface &surface) const override;
    // Also false when the user confirmed a stop while the frame was being
    // prepared (the host's stop request then stays set).
    bool frameImage(int index, std::int32_t width, std::int32_t height,
                    std::unique_ptr<gmr::cDIBImage> &image) const override;

    // One frame or picture being prepared; shared with the worker, which
    // may outlive a stopped run.
    struct Reading;

private:
    std::shared_ptr<Reading> start(int index, std::int32_t width, std::int32_t height,
                                   std::unique_ptr<gmr::cDIBImage> reuse) const;
    bool waitFor(Reading &reading) const;

    std::shared_ptr<const PictureList> pictures_;
    common::RunHost &host_;
    mutable std::shared_ptr<Reading> next_;
};

// Loads path into surface as Surface::load does (over the surface's
// background colour), reading it on a worker thread; whileWaiting runs
// every few milliseconds until it is read. False when it cannot be read.
bool LoadPictureAside(const QString &path, platform::Surface &surface, const std::function<void()> &whileWaiting);

} // namespace animation
