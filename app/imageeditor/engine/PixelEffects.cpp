/*
 * Builds per-pixel effects on one row walk, mapPixels, which rewrites each pixel through a small
 * function and stops when the run's nextRow returns false. The channel masks, gray, the tone table
 * and the woodcut threshold are each such a function.
 */
#include "imageeditor/engine/PixelEffects.h"

#include <gmr/ImgColor.h>

#include <cmath>

namespace imageeditor {

namespace {

template <typename Map>
void mapPixels(const Raster &picture, EffectRun &run, Map map)
{
    for (int y = 0; y < picture.height; ++y) {
        if (!run.nextRow(y))
            break;
        QRgb *row = picture.row(y);
        for (int x = 0; x < picture.width; ++x)
            row[x] = map(row[x]);
    }
}

QRgb channelMask(Channel channel)
{
    // Each mask keeps the alpha byte and one component. Blue, and any other value, falls through
    // to the blue mask.
    switch (channel) {
    case Channel::Red:
        return 0xFFFF0000u;
    case Channel::Green:
        return 0xFF00FF00u;
    case Channel::Blue:
        break;
    }
    return 0xFF0000FFu;
}

} // namespace

void KeepChannel(const Raster &picture, EffectRun &run, Channel channel)
{
    const QRgb mask = channelMask(channel);
    mapPixels(picture, run, [mask](QRgb p) { return p & mask; });
}

void Grayscale(const Raster &picture, EffectRun &run)
{
    mapPixels(picture, run, [](QRgb p) {
        const int v = gmr::ImgColor::grayOfComponents(qRed(p), qGreen(p), qBlue(p));
        return packRgb(v, v, v);
    });
}

ToneTable MakeToneTable(float factor)
{
    ToneTable table{};
    for (int l = 0; l < 256; ++l) {
        // The product is rounded to single precision before the half-to-even
        // rounding: 0.9f · 15 = 13.4999996 becomes 13.5 and then 14.
        const float v = factor * static_cast<float>(l);
        // A float above 255 has no defined conversion to uint8_t, so it is cut first: with factor
        // 1.1, l = 232 gives 255.2 and so 255.
        table[static_cast<std::size_t>(l)] =
            v > 255.0f ? std::uint8_t{255} : static_cast<std::uint8_t>(std::nearbyint(v));
    }
    return table;
}

void ApplyToneTable(const Raster &picture, EffectRun &run, const ToneTable &table)
{
    const std::uint8_t *t = table.data();
    mapPixels(picture, run, [t](QRgb p) { return packRgb(t[qRed(p)], t[qGreen(p)], t[qBlue(p)]); });
}

void Woodcut(const Raster &picture, EffectRun &run)
{
    // (R + G + B) / 3 >= 128 exactly when the sum reaches 384.
    mapPixels(picture, run,
              [](QRgb p) { return qRed(p) + qGreen(p) + qBlue(p) >= 384 ? packRgb(255, 255, 255) : packRgb(0, 0, 0); });
}

} // namespace imageeditor
