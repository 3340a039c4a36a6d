/*
 * Registers a factory that builds a new frmASCAniMaker from the given context and hands it back as
 * the module's window.
 */
#include "animation/ui/modASCAniMakerMain.h"

#include "animation/ui/frmASCAniMaker.h"

#include <common/ui/ModuleRegistry.h>

namespace animation {

void modASCAniMakerMain()
{
    common::ModuleRegistry::add(common::ModuleKind::AsciiAnimation, [](common::ModuleContext &context) {
        common::ModuleWindow window;
        window.window = new frmASCAniMaker(context);
        return window;
    });
}

} // namespace animation
