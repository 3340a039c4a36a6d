#include "freedraw/ui/modFreeDrawMain.h"

#include "freedraw/ui/frmFreeDraw.h"

#include "common/ui/ArtTextView.h"
#include "common/ui/ModuleRegistry.h"

#include <platform/Fonts.h>

#include <QPlainTextEdit>
#include <QPointer>

namespace freedraw {

void modFreeDrawMain()
{
    common::ModuleRegistry::add(common::ModuleKind::FreeDraw, [](common::ModuleContext &ctx) {
        auto *window = new frmFreeDraw(ctx);
        QPlainTextEdit *view = window->textBox();
        QFont font = view->font();
        font.setFamily(ctx.settings.gDisplayFont);
        view->setFont(font);
        // The adapter lives as long as the window that owns the view.
        // In canvas mode the text view is refreshed only when used: the
        // whole art comes from the canvas.
        const QPointer<frmFreeDraw> guarded(window);
        auto *artView =
            new common::TextEditArtView(view, [guarded] { return guarded ? guarded->wholeArt() : QString(); });
        QObject::connect(window, &QObject::destroyed, [artView] { delete artView; });
        common::ModuleWindow module;
        module.window = window;
        module.artView = artView;
        module.confirmClose = [guarded] { return !guarded || guarded->SaveBeforeClose(); };
        return module;
    });
}

} // namespace freedraw
