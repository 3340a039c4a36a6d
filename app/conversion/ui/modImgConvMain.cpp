/*
 * Registers a factory that builds the Image Conversion window and keeps a guarded pointer to the
 * last one built, so that a picture named at start-up can be opened in it afterwards.
 */
#include "conversion/ui/modImgConvMain.h"

#include "conversion/ui/frmImgConv.h"

#include "common/ui/ModuleRegistry.h"

#include <QPointer>

namespace conversion {

namespace {
QPointer<frmImgConv> &startedWindow()
{
    // A QPointer reads null once the window is destroyed, so OpenPictureAtStart then returns
    // false.
    static QPointer<frmImgConv> window;
    return window;
}
} // namespace

void modImgConvMain()
{
    common::ModuleRegistry::add(common::ModuleKind::ImageConversion, [](common::ModuleContext &context) {
        common::ModuleWindow window;
        auto *conversionWindow = new frmImgConv(context);
        startedWindow() = conversionWindow;
        window.window = conversionWindow;
        return window;
    });
}

bool OpenPictureAtStart(const QString &path)
{
    if (!startedWindow())
        return false;
    startedWindow()->OpenPictureFile(path);
    return true;
}

} // namespace conversion
