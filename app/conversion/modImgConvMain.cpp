/*
 * Registers the image-conversion module with the shell; each call of the factory creates a new
 * frmImgConv window.
 */
#include "conversion/modImgConvMain.h"

#include "conversion/frmImgConv.h"

#include <shell/ModuleRegistry.h>

namespace conversion {

void modImgConvMain()
{
    shell::ModuleRegistry::add(shell::ModuleKind::ImageConversion, [](shell::frmMain &) {
        shell::ModuleWindow window;
        window.window = new frmImgConv();
        return window;
    });
}

} // namespace conversion
