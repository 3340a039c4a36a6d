#pragma once

// A widget that shows a picture surface at its top-left corner (or
// stretched over the widget), for picture boxes and progress strips.

#include <platform/Export.h>

#include <QWidget>

#include <cstdint>
#include <functional>

namespace platform {

class Surface;

class PLATFORM_EXPORT SurfaceView : public QWidget {
    Q_OBJECT

public:
    explicit SurfaceView(QWidget *parent = nullptr);

    // The surface is found by handle when painting, so a destroyed surface
    // shows as an empty view instead of a dangling one. 0 shows nothing.
    void setSurface(const Surface *surface);
    std::int32_t surfaceHandle() const { return handle_; }

    // Scales the surface to the widget instead of drawing it 1:1.
    void setStretched(bool on);
    bool stretched() const { return stretched_; }

    // Schedules a repaint when the surface changed since the last paint.
    // Owners call it after drawing, before yielding to the event loop.
    void refresh();

    // Told the view's device pixel ratio now and before a paint whenever
    // it changed (another screen, another scale), so that an owner drawing
    // lines and text itself can redraw its surface at the device's
    // resolution. A surface image carrying a ratio is shown at its size
    // divided by that ratio.
    void setRatioFollower(std::function<void(double)> follower);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::int32_t handle_ = 0;
    std::uint64_t shownRevision_ = 0;
    bool dirty_ = true;
    bool stretched_ = false;
    std::function<void(double)> follower_;
    double followedRatio_ = 0;
};

} // namespace platform
