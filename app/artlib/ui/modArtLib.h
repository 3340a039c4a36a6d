#pragma once

// Plugs My Art Library into the program start-up: its window is the last
// one created and the first one shown.

namespace artlib {

// Registers the factory of frmMyArtLib. When the main window closes, the
// window's unload asks to save unsaved edits; it throws when the user
// cancelled, or wanted them saved and that failed, so that the program
// stays open.
void modArtLib();

} // namespace artlib
