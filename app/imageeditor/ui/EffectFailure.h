#pragma once

// The one message of a failed effect run, which the editor window shows
// when its run host hears of the failure.

#include <platform/Ui.h>

class QWidget;

namespace imageeditor {

void ReportEffectFailure(platform::Ui &ui, QWidget *parent);

} // namespace imageeditor
