#pragma once

// Makes one animation page: the head, one frame per picture through the
// caller's frame maker, then the tail. Code page 936, CR LF line ends.

#include "common/RunHost.h"
#include "animation/engine/AnimationPageSettings.h"
#include "animation/engine/PictureList.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace gmr {
class AAM;
class cDIBImage;
} // namespace gmr

namespace animation {

// What the caller keeps from one run to the next: the frame maker and its
// frame image (empty until the first frame; the run makes it then).
struct FrameMaking {
    gmr::AAM &maker;
    std::unique_ptr<gmr::cDIBImage> &image;
};

// graySet is darkest first; with a fore colour lighter than the back
// colour the frames take it the other way round. Every picture is resampled to targetWidth ×
// targetHeight when settings.sameSize is on and both are above 0.
// True when the whole page was written. False on a stop confirmed in the
// frame maker (the host's stop request then stays set), a picture that
// cannot be read, a file that cannot be written, or settings that the page
// cannot hold (AnimationPageText::unsafeSetting; nothing is written): what was written so far
// stays, the tail is missing, and the later pictures are not read. The
// frame maker reads the host's stop request for the time of the run.
bool WriteAnimationPage(const QString &pagePath, const QString &graySet, std::int32_t targetWidth,
                        std::int32_t targetHeight, const AnimationPageSettings &settings, const PictureList &pictures,
                        FrameMaking frames, common::RunHost &host);

} // namespace animation
