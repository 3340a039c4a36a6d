#include "imageeditor/engine/EffectRun.h"

#include "common/modTools.h"
#include "imageeditor/engine/EditorTexts.h"
#include "imageeditor/engine/modImgEdit.h"

#include <cmath>

namespace imageeditor {

using common::kEffectsProgressStart;
using common::kProgressEnd;

EffectRun::EffectRun(EffectHost &host, int rows)
    : host_(host)
    , rows_(rows)
{
    common::PaintProgressStart(host_.progressStrip(), host_.progressBackColor(), rows_, common::kEffectsProgressStart,
                                   common::kProgressEnd);
}

void EffectRun::restartProgress(int steps)
{
    common::PaintProgressStart(host_.progressStrip(), host_.progressBackColor(), steps, common::kEffectsProgressStart,
                                   common::kProgressEnd);
}

void EffectRun::progress(int i, int total)
{
    const double fraction = static_cast<double>(i) / total;
    common::PaintProgressStep(host_.progressStrip(), fraction, common::kEffectsProgressStart, common::kProgressEnd);
    // The text only changes once per percent; setting it for every row of a
    // large picture would format the same number thousands of times.
    const int percent = static_cast<int>(std::floor(100.0 * fraction + 0.5));
    if (percent != shownPercent_) {
        shownPercent_ = percent;
        host_.setStateText(kStateProgress + QString::number(percent) + QLatin1Char('%'));
    }
}

bool EffectRun::nextRow(int i)
{
    progress(i, rows_);
    return !ImgEditStop;
}

void EffectRun::finish()
{
    host_.setStateText(kStateIdle);
    common::PaintProgressStart(host_.progressStrip(), host_.progressBackColor(), rows_, common::kEffectsProgressStart,
                                   common::kProgressEnd);
}

} // namespace imageeditor
