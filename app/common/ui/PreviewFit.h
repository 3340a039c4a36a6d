#pragma once

// The preview of a picture in a window: the picture shown in its view,
// centred in the box around the view, shrunk to fit and never enlarged.

class QWidget;

namespace platform {
class Surface;
class SurfaceView;
} // namespace platform

namespace common {

// width × height is the picture's size as the window knows it.
void ShowPreviewFitted(platform::SurfaceView &view, const QWidget &box, platform::Surface &picture, int width,
                       int height);

} // namespace common
