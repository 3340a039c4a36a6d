#include "shell/ShellPictures.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void registerShellResources() { Q_INIT_RESOURCE(shell); }

namespace shell {

void LoadShellPictures()
{
    static const bool loaded = (registerShellResources(), true);
    (void)loaded;
}

} // namespace shell

namespace shell {

QIcon ProgramIcon()
{
    LoadShellPictures();
    return QIcon::fromTheme(QStringLiteral("glyphmoor"), QIcon(QStringLiteral(":/shell/icon-48.png")));
}

} // namespace shell
