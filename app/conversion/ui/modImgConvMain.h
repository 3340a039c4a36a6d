#pragma once

// Plugs the Image Conversion window into the program start-up: the shell
// creates it in the step that also creates the image editor's window.

namespace conversion {

// Registers the factory of frmImgConv with the other module windows.
void modImgConvMain();

} // namespace conversion
