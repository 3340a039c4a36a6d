/*
 * Registers a factory for the add-in manager kind: each call makes sure the settings' add-in
 * folder exists, then returns a module window holding a new frmAddIn built from the same context.
 */
#include "addins/ui/modAddInMain.h"

#include "addins/ui/frmAddIn.h"

#include "common/SharedSettings.h"
#include "common/ui/ModuleContext.h"
#include "common/ui/ModuleRegistry.h"

#include <gmr/Common.h>
#include <gmr/Create.h>

namespace addins {

void modAddInMain()
{
    common::ModuleRegistry::add(common::ModuleKind::AddInManager, [](common::ModuleContext &ctx) {
        gmr::shared<gmr::Common>().MakeDir(ctx.settings.gAddInPath);
        common::ModuleWindow window;
        window.window = new frmAddIn(ctx);
        return window;
    });
}

} // namespace addins
