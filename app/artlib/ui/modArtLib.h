#pragma once

// Plugs My Art Library into the program start-up: its window is the last
// one created and the first one shown.

namespace artlib {

// Registers the factory of frmMyArtLib. Before the main window closes, the
// window asks to save unsaved edits; the program stays open when the user
// cancelled, or wanted them saved and that failed.
void modArtLib();

} // namespace artlib
