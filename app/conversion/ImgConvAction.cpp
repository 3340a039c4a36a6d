/*
 * Supplies the Image Conversion window's general failure message and its own RunAction. That
 * RunAction catches any exception from an action and shows the message through the Ui singleton
 * with one OK button.
 */
#include "conversion/ImgConvAction.h"

#include "conversion/ImgConvTexts.h"
#include "conversion/Messages.h"

#include <exception>

namespace conversion {

ActionFailure GeneralFailure()
{
    // The failure uses the error title with the information icon.
    return {ImgConvTexts::actionFailed(), Messages::errorTitle(), platform::MsgIcon::Information};
}

void RunAction(QWidget *parent, const ActionFailure &failure, const std::function<void()> &action)
{
    try {
        action();
    } catch (...) {
        platform::Ui::instance().messageBox(parent, failure.text, failure.title, failure.icon, platform::MsgButtons::Ok);
    }
}

} // namespace conversion
