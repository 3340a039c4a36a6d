#include "common/ui/WindowAction.h"

namespace common {

void RunAction(QWidget *parent, const ActionFailure &failure, const std::function<void()> &action)
{
    try {
        action();
    } catch (...) {
        platform::Ui::instance().messageBox(parent, failure.text, failure.title, failure.icon, platform::MsgButtons::Ok);
    }
}

} // namespace common
