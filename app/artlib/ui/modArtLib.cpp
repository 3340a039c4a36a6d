/*
 * Registers a factory that creates the library and favourites folders, builds frmMyArtLib and
 * returns it together with its art view and a close check.
 */
#include "artlib/ui/modArtLib.h"

#include "artlib/ui/frmMyArtLib.h"

#include "common/ArtLibraryFiles.h"
#include "common/ui/ModuleRegistry.h"

#include <gmr/Common.h>
#include <gmr/Create.h>

#include <QPointer>


namespace artlib {

void modArtLib()
{
    common::ModuleRegistry::add(common::ModuleKind::ArtLibrary, [](common::ModuleContext &context) {
        const common::ArtLibraryFiles files(context.settings.gArtLibPath);
        auto &common = gmr::shared<gmr::Common>();
        common.MakeDir(files.folder());
        common.MakeDir(files.favoritesFolder());
        auto *window = new frmMyArtLib(context);
        const QPointer<frmMyArtLib> guarded(window);
        common::ModuleWindow module;
        module.window = window;
        module.artView = window->artView();
        // When the window is already destroyed, the guard is null and closing goes ahead;
        // otherwise the close waits on SaveBeforeClose.
        module.confirmClose = [guarded] { return !guarded || guarded->SaveBeforeClose(); };
        return module;
    });
}

} // namespace artlib
