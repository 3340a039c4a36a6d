/*
 * Paints a surface that it looks up again by handle on each paint, refresh and size query, and
 * remembers the revision it last painted so that refresh only schedules work when something
 * changed. setSurface marks the view dirty and paintEvent clears that mark. Before drawing,
 * paintEvent tells the ratio follower about a changed ratio, and it records the revision only
 * after an image was actually drawn.
 */
#include <platform/SurfaceView.h>

#include <platform/Surface.h>

#include <QPainter>

#include <utility>

namespace platform {

SurfaceView::SurfaceView(QWidget *parent) : QWidget(parent)
{
    // The surface covers what it shows; the rest takes the palette.
    setAutoFillBackground(true);
}

void SurfaceView::setSurface(const Surface *surface)
{
    handle_ = surface ? surface->handle() : 0;
    dirty_ = true;
    updateGeometry();
    update();
}

void SurfaceView::setStretched(bool on)
{
    if (stretched_ == on)
        return;
    stretched_ = on;
    update();
}

void SurfaceView::setRatioFollower(std::function<void(double)> follower)
{
    follower_ = std::move(follower);
    followedRatio_ = devicePixelRatioF();
    if (follower_)
        follower_(followedRatio_);
}

void SurfaceView::refresh()
{
    const Surface *surface = Surface::fromHandle(handle_);
    // A missing surface also asks for a repaint, so a destroyed surface clears to the palette
    // background instead of leaving its last picture.
    if (dirty_ || !surface || surface->revision() != shownRevision_)
        update();
}

QSize SurfaceView::sizeHint() const
{
    const Surface *surface = Surface::fromHandle(handle_);
    return surface ? surface->image().deviceIndependentSize().toSize() : QWidget::sizeHint();
}

void SurfaceView::paintEvent(QPaintEvent *)
{
    // The follower runs before the image is fetched, so a surface it redraws at the new ratio is
    // the one this paint shows.
    if (follower_ && devicePixelRatioF() != followedRatio_) {
        followedRatio_ = devicePixelRatioF();
        follower_(followedRatio_);
    }
    const Surface *surface = Surface::fromHandle(handle_);
    dirty_ = false;
    if (!surface || surface->image().isNull())
        return;
    QPainter painter(this);
    if (stretched_)
        painter.drawImage(rect(), surface->image());
    else
        painter.drawImage(0, 0, surface->image());
    // This is skipped when nothing was drawn, so a surface that later gains an image still counts
    // as changed at the next refresh.
    shownRevision_ = surface->revision();
}

} // namespace platform
