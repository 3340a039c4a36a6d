#pragma once

// Makes one animation page: the head, one frame per picture through the
// host's frame maker, then the tail. Code page 936, CR LF line ends.

#include "animation/engine/AnimationHost.h"
#include "animation/engine/AnimationPageSettings.h"
#include "animation/engine/PictureList.h"

#include <QString>

#include <cstdint>

namespace animation {

// graySet is darkest first; with a fore colour lighter than the back
// colour the frames take it the other way round. Every picture is resampled to targetWidth ×
// targetHeight when settings.sameSize is on and both are above 0.
// True when the whole page was written. False on a stop confirmed in the
// frame maker, a picture that cannot be read or a file that cannot be
// written: what was written so far stays, the tail is missing, and the
// later pictures are not read.
bool WriteAnimationPage(const QString &pagePath, const QString &graySet, std::int32_t targetWidth,
                        std::int32_t targetHeight, const AnimationPageSettings &settings,
                        const PictureList &pictures, AnimationHost &host);

} // namespace animation
