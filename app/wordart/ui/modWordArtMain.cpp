#include "wordart/ui/modWordArtMain.h"

#include "wordart/ui/frmWordArt.h"

#include "common/ui/ModuleRegistry.h"

namespace wordart {

void modWordArtMain()
{
    common::ModuleRegistry::add(common::ModuleKind::WordArt, [](common::ModuleContext &context) {
        auto *window = new frmWordArt(context);
        window->setDisplayFont(context.settings.gDisplayFont);
        common::ModuleWindow module;
        module.window = window;
        module.artView = &window->artView();
        return module;
    });
}

} // namespace wordart
