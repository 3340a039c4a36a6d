#pragma once

// The pictures of a run read on a worker thread, one ahead of the frame
// being made, so that decoding a big picture never holds up the window:
// while a picture is not ready yet, load() lets the host's events run and
// answers its Stop. The frames are the same as read in place.

#include "animation/engine/PictureList.h"

#include <common/RunHost.h>

#include <memory>

namespace animation {

class PicturesAhead : public PictureList {
public:
    PicturesAhead(std::shared_ptr<const PictureList> pictures, common::RunHost &host);
    ~PicturesAhead() override;

    int count() const override;
    // False when the picture cannot be read, or when the user confirmed a
    // stop while it was read (the host's stop request then stays set).
    bool load(int index, platform::Surface &surface) const override;

private:
    struct Reading;
    std::shared_ptr<Reading> start(int index) const;
    bool waitFor(Reading &reading) const;

    std::shared_ptr<const PictureList> pictures_;
    common::RunHost &host_;
    mutable std::shared_ptr<Reading> next_;
};

} // namespace animation
