#pragma once

// The frame every effect run shares: the progress strip and the state text
// per row, the stop flag, and the strip cleared again at the end.

#include "common/RunHost.h"

namespace imageeditor {

class EffectRun {
public:
    // Prepares the strip for `rows` steps (the picture's height). Throws
    // gmr::Error 11 for a picture without rows, as the strip cannot be
    // split into no steps.
    EffectRun(common::RunHost &host, int rows);
    EffectRun(const EffectRun &) = delete;
    EffectRun &operator=(const EffectRun &) = delete;

    // Restarts the strip for another number of steps (effects that advance
    // once per block of rows). The end of the run still uses the first.
    void restartProgress(int steps);

    // Before row i of `total`: advances the strip and the state text.
    void progress(int i, int total);
    // Before row i of the picture: progress, then false once the host's
    // stop was requested, which ends the effect's loop.
    bool nextRow(int i);

    // Idle text and a cleared strip.
    void finish();

private:
    void clearStrip(int steps);

    common::RunHost &host_;
    int rows_;
    int shownPercent_ = -1;
};

} // namespace imageeditor
