#pragma once

namespace shell {

// Makes the shell's pictures (":/shell/...") available. The resources live
// in a static library, whose unreferenced registration the linker would
// drop; every window that shows them calls this first. Idempotent.
void LoadShellPictures();

} // namespace shell
