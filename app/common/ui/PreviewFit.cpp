/*
 * Shows a picture in its view, centred in the surrounding box and scaled down by one factor so
 * both sides fit.
 */
#include "common/ui/PreviewFit.h"

#include <platform/Surface.h>
#include <platform/SurfaceView.h>

#include <QWidget>

#include <algorithm>

namespace common {

void ShowPreviewFitted(platform::SurfaceView &view, const QWidget &box, platform::Surface &picture, int width,
                       int height)
{
    const int boxWidth = box.width();
    const int boxHeight = box.height();
    // Example: an 800×300 picture in a 400×200 box gives f = max(2, 1.5, 1) = 2, a 400×150 view at
    // (0, 25). The 1.0 keeps smaller pictures at their own size.
    const double f = std::max({static_cast<double>(width) / boxWidth, static_cast<double>(height) / boxHeight, 1.0});
    // Truncation can reach 0 for a very thin picture; the view keeps at least 1 pixel.
    const int w = std::max(1, static_cast<int>(width / f));
    const int h = std::max(1, static_cast<int>(height / f));
    view.setGeometry((boxWidth - w) / 2, (boxHeight - h) / 2, w, h);
    view.setSurface(&picture);
    view.refresh();
    view.update();
}

} // namespace common
