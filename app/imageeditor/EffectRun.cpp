/*
 * Drives the progress for one effect run over a picture. The constructor and finish clear the
 * host's strip for rows_ steps. progress paints the strip at i / total and sets the state text
 * only when the rounded percent changes. nextRow adds the global stop flag, so an effect's loop is
 * expected to call nextRow before each row and finish at the end.
 */
#include "imageeditor/EffectRun.h"

#include "conversion/modTools.h"
#include "imageeditor/EditorTexts.h"
#include "imageeditor/modImgEdit.h"

#include <cmath>

namespace imageeditor {

using conversion::kEffectsProgressStart;
using conversion::kProgressEnd;

EffectRun::EffectRun(EffectHost &host, int rows)
    : host_(host)
    , rows_(rows)
{
    conversion::PaintProgressStart(host_.progressStrip(), host_.progressBackColor(), rows_, kEffectsProgressStart,
                                   kProgressEnd);
}

// Changes only the strip's step count; rows_ stays, so finish still clears for the first count.
void EffectRun::restartProgress(int steps)
{
    conversion::PaintProgressStart(host_.progressStrip(), host_.progressBackColor(), steps, kEffectsProgressStart,
                                   kProgressEnd);
}

void EffectRun::progress(int i, int total)
{
    const double fraction = static_cast<double>(i) / total;
    conversion::PaintProgressStep(host_.progressStrip(), fraction, kEffectsProgressStart, kProgressEnd);
    // The text only changes once per percent; setting it for every row of a
    // large picture would format the same number thousands of times.
    const int percent = static_cast<int>(std::floor(100.0 * fraction + 0.5));
    // shownPercent_ starts at -1, so the first call always sets the text.
    if (percent != shownPercent_) {
        shownPercent_ = percent;
        host_.setStateText(kStateProgress + QString::number(percent) + QLatin1Char('%'));
    }
}

bool EffectRun::nextRow(int i)
{
    progress(i, rows_);
    // False as soon as ImgEditStop is set, which ends the caller's row loop.
    return !ImgEditStop;
}

void EffectRun::finish()
{
    host_.setStateText(kStateIdle);
    conversion::PaintProgressStart(host_.progressStrip(), host_.progressBackColor(), rows_, kEffectsProgressStart,
                                   kProgressEnd);
}

} // namespace imageeditor
