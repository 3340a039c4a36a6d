/*
 * Reports an effect run's progress through a common::RunHost, whose strip may be absent. The
 * constructor and finish clear the strip for rows_ steps. progress paints it at i / total and
 * changes the state text once per rounded percent. nextRow checks the host's stop request, so an
 * effect's loop is expected to call nextRow before each row and finish at the end.
 */
#include "imageeditor/engine/EffectRun.h"

#include "common/modTools.h"

#include <gmr/Error.h>

#include <QCoreApplication>

#include <cmath>

namespace imageeditor {

using common::kEffectsProgressStart;

using common::kProgressEnd;

EffectRun::EffectRun(common::RunHost &host, int rows) : host_(host), rows_(rows) { clearStrip(rows_); }

// With a strip, PaintProgressStart gets the steps and the colour in BGR. Without one, a count of
// zero still throws the division error, so a picture with no rows fails the same way with or
// without a strip.
void EffectRun::clearStrip(int steps)
{
    if (platform::Surface *strip = host_.progressStrip())
        common::PaintProgressStart(*strip, host_.progressBackColor().toBgr(), steps, common::kEffectsProgressStart,
                                   common::kProgressEnd);
    else if (steps == 0)
        throw gmr::Error::divisionByZero();
}

void EffectRun::restartProgress(int steps) { clearStrip(steps); }

void EffectRun::progress(int i, int total)
{
    const double fraction = static_cast<double>(i) / total;
    // With no strip, only the state text advances.
    if (platform::Surface *strip = host_.progressStrip())
        common::PaintProgressStep(*strip, fraction, common::kEffectsProgressStart, common::kProgressEnd);
    // The text only changes once per percent; setting it for every row of a
    // large picture would format the same number thousands of times.
    const int percent = static_cast<int>(std::floor(100.0 * fraction + 0.5));
    if (percent != shownPercent_) {
        shownPercent_ = percent;
        host_.setStatusText(QCoreApplication::translate("frmImgEdit", "Handling the image:%1%").arg(percent));
    }
}

bool EffectRun::nextRow(int i)
{
    progress(i, rows_);
    // Asks the host's stop request, not a global flag.
    return !host_.stopRequest().requested();
}

void EffectRun::finish()
{
    host_.setStatusText(QCoreApplication::translate("frmImgEdit", "State:Idle :)"));
    // Clears for rows_, not for any count given to restartProgress.
    clearStrip(rows_);
}

} // namespace imageeditor
