#pragma once

// What a page run needs from its caller: the status line, and the frame
// maker and frame image that the caller keeps between runs. The frame
// maker's stop flag is the run's stop flag: the caller's Stop sets it
// (StopProcess) and reads it afterwards to tell a stop from a failure.

#include <QString>

#include <memory>

namespace gmr {
class AAM;
class cDIBImage;
} // namespace gmr

namespace animation {

class AnimationHost {
public:
    virtual ~AnimationHost();

    virtual void setStatusText(const QString &text) = 0;
    virtual gmr::AAM &frameMaker() = 0;
    // Empty until the first frame; the run makes it then and reuses it.
    virtual std::unique_ptr<gmr::cDIBImage> &frameImage() = 0;
};

} // namespace animation
