/*
 * Checks that a SurfaceView sizes itself to its surface, draws it at its own size or stretched to
 * fill the widget, and still renders after the surface is destroyed.
 */
#include <platform/Surface.h>
#include <platform/SurfaceView.h>

#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

#include <memory>

using platform::Surface;
using platform::SurfaceView;

TEST(SurfaceView, ShowsTheSurfaceAndSurvivesItsDestruction)
{
    auto surface = std::make_unique<Surface>(4, 3);
    surface->fillRect(0, 0, 4, 3, 0x0000FF);
    SurfaceView view;
    view.setSurface(surface.get());
    // The hint is the surface's own size; the widget is then made twice that, 8×6.
    EXPECT_EQ(view.sizeHint(), QSize(4, 3));
    view.resize(8, 6);

    QImage shown = view.grab().toImage();
    // Unstretched, the surface's bottom-right pixel (3, 2) is red, so 0x0000FF shows as pure red.
    EXPECT_EQ(shown.pixel(3, 2), qRgb(255, 0, 0));

    view.setStretched(true);
    shown = view.grab().toImage();
    // Stretched, the 4×3 surface fills the 8×6 widget, so its far corner (7, 5) is red too.
    EXPECT_EQ(shown.pixel(7, 5), qRgb(255, 0, 0));

    // The view keeps a raw pointer; after the surface is gone, refresh and grab must still work.
    surface.reset();
    view.refresh();
    EXPECT_FALSE(view.grab().isNull());
}
