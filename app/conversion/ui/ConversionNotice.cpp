/*
 * Turns each engine notice into one message box with the window's texts, and puts the stop
 * question as a Yes/No box.
 */
#include "conversion/ui/ConversionNotice.h"

#include "conversion/ui/ImgConvTexts.h"

namespace conversion {

void ShowConversionNotice(platform::Ui &ui, QWidget *parent, ConversionResult::Notice notice)
{
    using Notice = ConversionResult::Notice;
    // Every notice but None shows an information box with an Ok button; the two failures share the
    // error title.
    switch (notice) {
    case Notice::None:
        return;
    case Notice::BlankText:
        ui.messageBox(parent, ImgConvTexts::blankCustomText(), ImgConvTexts::blankCustomTextTitle(),
                      platform::MsgIcon::Information, platform::MsgButtons::Ok);
        return;
    case Notice::ConvertingFailed:
        ui.messageBox(parent, ImgConvTexts::convertingFailed(), ImgConvTexts::errorTitle(),
                      platform::MsgIcon::Information, platform::MsgButtons::Ok);
        return;
    case Notice::WritingFailed:
        ui.messageBox(parent, ImgConvTexts::writingFailed(), ImgConvTexts::errorTitle(), platform::MsgIcon::Information,
                      platform::MsgButtons::Ok);
        return;
    }
}

bool AskToStopConverting(platform::Ui &ui, QWidget *parent)
{
    // Any answer other than Yes lets the run go on.
    return ui.messageBox(parent, ImgConvTexts::stopQuestion(), ImgConvTexts::stopQuestionTitle(),
                         platform::MsgIcon::Question, platform::MsgButtons::YesNo) == platform::MsgAnswer::Yes;
}

} // namespace conversion
