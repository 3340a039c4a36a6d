/*
 * Initialises the platform's common controls, turning any exception into false.
 */
#include <gmr/XPStyle.h>

#include <platform/CommonControls.h>

namespace gmr {

bool XPStyle::InitCommonControlsVB()
{
    try {
        return platform::CommonControls::initialize();
    } catch (...) {
        return false;
    }
}

} // namespace gmr
