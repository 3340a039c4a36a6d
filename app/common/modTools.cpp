#include "common/modTools.h"

#include <gmr/Error.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace common {

namespace {

// One painter for every strip; each PaintProgressStart overwrites it.
struct ProgressPainter {
    const platform::Surface *strip = nullptr;
    // The first column the next segment paints: the last one's right edge.
    int paintedTo = 0;
    float x = 0;
    float y = 0;
    float segmentWidth = 0;
    float segmentHeight = 0;
    float slopeR = 0;
    float slopeG = 0;
    float slopeB = 0;
};

ProgressPainter gPainter;

// Rounds to the nearest whole number, halves to even (the default
// floating-point rounding mode), kept inside a colour component's range.
int colorComponent(int start, int b, float slope)
{
    const float value = static_cast<float>(start) + static_cast<float>(b) * slope;
    return static_cast<int>(std::clamp(std::lrint(value), 0L, 255L));
}

// Segment edges are fractional; each edge is rounded to the nearest pixel
// column, so one segment's right edge is the next one's left edge and H
// segments of width W / H cover all W columns without gaps or overlaps.
int edgeToPixel(float edge) { return static_cast<int>(std::lrint(edge)); }

// Change of one component per pixel of strip width; a strip without width
// has nothing to shade.
float slope(int start, int end, float width) { return width > 0 ? static_cast<float>(end - start) / width : 0.0f; }

} // namespace

void PaintProgressStart(platform::Surface &strip, int backColor, int steps, RgbComponents start, RgbComponents end)
{
    if (steps == 0)
        throw gmr::Error::divisionByZero();
    strip.setBackColor(backColor);
    strip.clear();
    const float width = static_cast<float>(strip.width());
    gPainter.strip = &strip;
    gPainter.paintedTo = 0;
    gPainter.x = 0;
    gPainter.y = 0;
    gPainter.segmentWidth = width / static_cast<float>(steps);
    gPainter.segmentHeight = static_cast<float>(strip.height());
    gPainter.slopeR = slope(start.r, end.r, width);
    gPainter.slopeG = slope(start.g, end.g, width);
    gPainter.slopeB = slope(start.b, end.b, width);
}

// The end colour is not needed: the slopes of PaintProgressStart carry it.
void PaintProgressStep(platform::Surface &strip, double fraction, RgbComponents start, RgbComponents)
{
    const double shade = std::floor(static_cast<double>(strip.width()) * fraction);
    if (!(shade >= std::numeric_limits<std::int16_t>::min() && shade <= std::numeric_limits<std::int16_t>::max()))
        throw gmr::Error::overflow();
    const int b = static_cast<int>(shade);
    const int r = colorComponent(start.r, b, gPainter.slopeR);
    const int g = colorComponent(start.g, b, gPainter.slopeG);
    const int bl = colorComponent(start.b, b, gPainter.slopeB);

    const int left = gPainter.paintedTo;
    const int right = edgeToPixel(gPainter.x + gPainter.segmentWidth);
    const int top = edgeToPixel(gPainter.y);
    const int bottom = edgeToPixel(gPainter.y + gPainter.segmentHeight);
    strip.fillRect(left, top, right - left, bottom - top, r | (g << 8) | (bl << 16));
    gPainter.x += gPainter.segmentWidth;
    gPainter.paintedTo = right;
}

void FollowPixelRatio(platform::Surface &strip, double ratio)
{
    QImage &image = strip.image();
    if (!(ratio > 0) || image.isNull() || ratio == image.devicePixelRatio())
        return;
    const QSizeF shown = image.deviceIndependentSize();
    const QSize pixels(std::max(1, static_cast<int>(std::lrint(shown.width() * ratio))),
                       std::max(1, static_cast<int>(std::lrint(shown.height() * ratio))));
    const float scaleX = static_cast<float>(pixels.width()) / static_cast<float>(image.width());
    const float scaleY = static_cast<float>(pixels.height()) / static_cast<float>(image.height());
    strip.setImage(image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    strip.image().setDevicePixelRatio(ratio);
    if (gPainter.strip != &strip)
        return;
    gPainter.paintedTo = static_cast<int>(std::lrint(static_cast<float>(gPainter.paintedTo) * scaleX));
    gPainter.x *= scaleX;
    gPainter.segmentWidth *= scaleX;
    gPainter.y *= scaleY;
    gPainter.segmentHeight *= scaleY;
    gPainter.slopeR /= scaleX;
    gPainter.slopeG /= scaleX;
    gPainter.slopeB /= scaleX;
}

} // namespace common
