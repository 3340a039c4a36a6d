#pragma once

// Plugs the image editor into the program start-up.

namespace imageeditor {

// Registers the factory that creates the editor window with the other
// module windows; the window then serves CurrentImageEditor().
void RegisterImageEditor();

} // namespace imageeditor
