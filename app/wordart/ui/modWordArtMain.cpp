/*
 * Registers a factory that makes the Word Art window, sets its display font and hands back the
 * window, its art view and a close check.
 */
#include "wordart/ui/modWordArtMain.h"

#include "wordart/ui/frmWordArt.h"

#include "common/ui/ModuleRegistry.h"

#include <QPointer>

namespace wordart {

void modWordArtMain()
{
    common::ModuleRegistry::add(common::ModuleKind::WordArt, [](common::ModuleContext &context) {
        auto *window = new frmWordArt(context);
        window->setDisplayFont(context.settings.gDisplayFont);
        common::ModuleWindow module;
        module.window = window;
        module.artView = &window->artView();
        const QPointer<frmWordArt> guarded(window);
        // Once the window is gone, closing goes ahead; otherwise its unsaved-art question decides.
        module.confirmClose = [guarded] { return !guarded || guarded->SaveBeforeClose(); };
        return module;
    });
}

} // namespace wordart
