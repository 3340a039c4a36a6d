#pragma once

// Plugs the Free Draw window into the program start-up, where it is the
// first module window created.

namespace freedraw {

// Registers the factory of frmFreeDraw with the other module windows.
void modFreeDrawMain();

} // namespace freedraw
