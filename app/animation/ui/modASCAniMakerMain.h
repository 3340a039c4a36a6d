#pragma once

// Plugs the ASCII Animation Maker window into the program start-up.

namespace animation {

// Registers the factory of frmASCAniMaker with the other module windows.
void modASCAniMakerMain();

} // namespace animation
