#include "conversion/ui/ImgConvAction.h"

#include "conversion/engine/Messages.h"
#include "conversion/ui/ImgConvTexts.h"

namespace conversion {

ActionFailure GeneralFailure()
{
    return {ImgConvTexts::actionFailed(), Messages::errorTitle(), platform::MsgIcon::Information};
}

} // namespace conversion
