/*
 * Runs an action and turns any exception, of any type, into the action's fixed message box with
 * one OK button.
 */
#include "common/ui/WindowAction.h"

namespace common {

void RunAction(platform::Ui &ui, QWidget *parent, const ActionFailure &failure, const std::function<void()> &action)
{
    try {
        action();
    } catch (...) {
        ui.messageBox(parent, failure.text, failure.title, failure.icon, platform::MsgButtons::Ok);
    }
}

} // namespace common
