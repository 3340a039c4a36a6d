/*
 * Builds the fallback failure: the general action-failed text under the error title, with an
 * information icon.
 */
#include "conversion/ui/ImgConvAction.h"

#include "conversion/ui/ImgConvTexts.h"

namespace conversion {

ActionFailure GeneralFailure()
{
    return {ImgConvTexts::actionFailed(), ImgConvTexts::errorTitle(), platform::MsgIcon::Information};
}

} // namespace conversion
