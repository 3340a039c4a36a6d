#pragma once

// Plugs the Image Conversion window into the program start-up: the shell
// creates it in the step that also creates the image editor's window.

#include <QString>

namespace conversion {

// Registers the factory of frmImgConv with the other module windows.
void modImgConvMain();

// Loads a picture named on the program's command line into the window the
// start-up made; false when there is no such window.
bool OpenPictureAtStart(const QString &path);

} // namespace conversion
