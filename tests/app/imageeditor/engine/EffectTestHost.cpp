/*
 * Builds the pictures that the effect tests feed in, and compares their results. Each helper
 * returns an owned Surface filled pixel by pixel or by one fillRect, and samePixels is the exact
 * comparison the tests rely on. The host's progress strip is made here at 297×24.
 */
#include "EffectTestHost.h"

namespace imageeditor::testing {

EffectTestHost::EffectTestHost() : strip(297, 24) {}

std::unique_ptr<platform::Surface> pictureOf(std::initializer_list<std::initializer_list<int>> rows)
{
    const int h = static_cast<int>(rows.size());
    // The width comes from the first row, and every row is expected to have that length.
    const int w = static_cast<int>(rows.begin()->size());
    auto picture = std::make_unique<platform::Surface>(w, h);
    int y = 0;
    for (const auto &row : rows) {
        int x = 0;
        for (int color : row)
            picture->setPixel(x++, y, color);
        ++y;
    }
    return picture;
}

std::unique_ptr<platform::Surface> filled(int w, int h, int color)
{
    auto picture = std::make_unique<platform::Surface>(w, h);
    picture->fillRect(0, 0, w, h, color);
    return picture;
}

std::unique_ptr<platform::Surface> pattern(int w, int h)
{
    auto picture = std::make_unique<platform::Surface>(w, h);
    // Red varies with x, green with y and blue with x XOR y, each wrapping at 256. Neighbouring
    // pixels therefore differ, so a shifted or mirrored pixel is caught.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            picture->setPixel(x, y, rgb((x * 37 + 5) % 256, (y * 53 + 7) % 256, ((x ^ y) * 11 + 200) % 256));
    return picture;
}

std::unique_ptr<platform::Surface> whiteLike(const platform::Surface &source)
{
    return filled(source.width(), source.height(), kWhite);
}

bool samePixels(const platform::Surface &a, const platform::Surface &b)
{
    // Sizes must match first, then the first differing pixel ends the scan.
    if (a.width() != b.width() || a.height() != b.height())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return false;
    return true;
}

} // namespace imageeditor::testing
