#pragma once

#include <QIcon>

namespace shell {

// Makes the shell's pictures (":/shell/...") available. The resources live
// in a static library, whose unreferenced registration the linker would
// drop; every window that shows them calls this first. Idempotent.
void LoadShellPictures();

// The program's square icon for its windows, the title bar and the task
// bar: the installed theme's, else the one built in.
QIcon ProgramIcon();

} // namespace shell
