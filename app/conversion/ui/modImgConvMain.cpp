#include "conversion/ui/modImgConvMain.h"

#include "conversion/ui/frmImgConv.h"

#include "common/ui/ModuleRegistry.h"

namespace conversion {

void modImgConvMain()
{
    common::ModuleRegistry::add(common::ModuleKind::ImageConversion, [](common::ModuleContext &) {
        common::ModuleWindow window;
        window.window = new frmImgConv();
        return window;
    });
}

} // namespace conversion
