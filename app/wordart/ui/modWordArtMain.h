#pragma once

namespace wordart {

// Registers the Word Art window with the start-up: the window is created
// with its display area in the shared display font.
void modWordArtMain();

} // namespace wordart
