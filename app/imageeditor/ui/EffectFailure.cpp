/*
 * Shows the failed-run message in an information box with a single OK button over the given
 * parent.
 */
#include "imageeditor/ui/EffectFailure.h"

#include "imageeditor/ui/EditorTexts.h"

namespace imageeditor {

void ReportEffectFailure(platform::Ui &ui, QWidget *parent)
{
    ui.messageBox(parent, EffectFailureText(), EffectFailureTitle(), platform::MsgIcon::Information,
                  platform::MsgButtons::Ok);
}

} // namespace imageeditor
