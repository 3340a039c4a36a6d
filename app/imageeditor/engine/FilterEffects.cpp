/*
 * Runs the neighbourhood filters directly on a raster's rows, writing each result back into the
 * row it reads, so the results depend on visiting rows top to bottom and pixels left to right.
 * Every row loop first calls the run's nextRow with its row index and leaves the loop when that
 * returns false. Soften, Sharpen and Relief keep a margin so that every neighbour they read lies
 * inside the picture. Canvas hands a seeded generator to the header's CanvasWith, and Lamplight
 * touches only the pixels inside its disc.
 */
#include "imageeditor/engine/FilterEffects.h"

#include <platform/Random.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace imageeditor {

namespace {

constexpr int kLampX = 30;
constexpr int kLampY = 40;
constexpr int kLampRadius = 40;

// Keeps Sharpen's results in 0..255, since c + (c − u) / 2 reaches 382 for c = 255, u = 0 and −127
// for c = 0, u = 255.
int limitComponent(int c) { return std::clamp(c, 0, 255); }

} // namespace

void Soften(const Raster &picture, EffectRun &run)
{
    const int w = picture.width;
    // Only rows 1 to height − 2 are visited, so rows y − 1 and y + 1 always exist; a picture under
    // three rows is left as it was.
    for (int y = 1; y <= picture.height - 2; ++y) {
        if (!run.nextRow(y))
            break;
        const QRgb *above = picture.row(y - 1); // already softened
        QRgb *row = picture.row(y);
        const QRgb *below = picture.row(y + 1);
        for (int x = 1; x <= w - 2; ++x) {
            int r = 0;
            int g = 0;
            int b = 0;
            // The cast gives all three pointers one type, so the braced list forms a single
            // initializer_list of const rows.
            for (const QRgb *line : {above, static_cast<const QRgb *>(row), below}) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const QRgb p = line[x + dx];
                    r += qRed(p);
                    g += qGreen(p);
                    b += qBlue(p);
                }
            }
            row[x] = packRgb(r / 9, g / 9, b / 9);
        }
    }
}

void Sharpen(const Raster &picture, EffectRun &run)
{
    const int w = picture.width;
    for (int y = 1; y <= picture.height - 2; ++y) {
        if (!run.nextRow(y))
            break;
        const QRgb *above = picture.row(y - 1);
        QRgb *row = picture.row(y);
        for (int x = 1; x <= w - 2; ++x) {
            const QRgb p = row[x];
            const QRgb u = above[x - 1];
            // Integer division truncates toward zero: (10 − 13) / 2 is −1.
            row[x] = packRgb(limitComponent(qRed(p) + (qRed(p) - qRed(u)) / 2),
                             limitComponent(qGreen(p) + (qGreen(p) - qGreen(u)) / 2),
                             limitComponent(qBlue(p) + (qBlue(p) - qBlue(u)) / 2));
        }
    }
}

void Relief(const Raster &picture, EffectRun &run)
{
    const int w = picture.width;
    for (int y = 0; y <= picture.height - 3; ++y) {
        if (!run.nextRow(y))
            break;
        QRgb *row = picture.row(y);
        const QRgb *below = picture.row(y + 1); // not reached yet: old values
        for (int x = 0; x <= w - 3; ++x) {
            const QRgb c = row[x];
            const QRgb d = below[x + 1];
            // c − d + 128 runs from −127 to 383. The absolute value folds the low end back, so c =
            // 0, d = 200 gives 72, and min caps the high end at 255.
            row[x] = packRgb(std::min(255, std::abs(qRed(c) - qRed(d) + 128)),
                             std::min(255, std::abs(qGreen(c) - qGreen(d) + 128)),
                             std::min(255, std::abs(qBlue(c) - qBlue(d) + 128)));
        }
    }
}

void Canvas(const Raster &picture, EffectRun &run)
{
    // Two draws per pixel of a large picture: a splitmix generator inlined
    // here costs a fraction of a call into the shared source for each.
    std::uint64_t state = static_cast<std::uint64_t>(platform::Random::uniform() * 0x1p64);
    CanvasWith(picture, run, [&state] {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        // The top 53 bits times 2^−53 give a double in [0, 1), the range CanvasWith needs for
        // floor(3r − 1) to be −1, 0 or 1.
        return static_cast<double>(z >> 11) * 0x1p-53;
    });
}

void Lamplight(const Raster &picture, EffectRun &run)
{
    // Only the columns within the radius can change; the others are left
    // as the full row walk would leave them.
    const int left = std::max(0, kLampX - kLampRadius + 1);
    const int right = std::min(picture.width - 1, kLampX + kLampRadius - 1);
    for (int y = 0; y < picture.height; ++y) {
        if (!run.nextRow(y))
            break;
        const int dy = kLampY - y;
        // Rows 40 or more away from the lamp hold no pixel inside the disc, but nextRow was
        // already called, so the progress still counts them.
        if (std::abs(dy) >= kLampRadius)
            continue;
        QRgb *row = picture.row(y);
        for (int x = left; x <= right; ++x) {
            const int dx = kLampX - x;
            const double d = std::sqrt(static_cast<double>(dx * dx + dy * dy));
            if (d >= kLampRadius)
                continue;
            const double e = (1.0 - (d + 1.0) / kLampRadius) * 200.0;
            const QRgb p = row[x];
            // e is 195 at the centre and goes slightly negative just inside the rim (−2.5 at d =
            // 39.5). The absolute value turns a dark component there into a small positive one (c
            // = 0 gives 2), and at the centre c = 100 gives 295, capped to 255.
            const auto lit = [e](int c) { return std::min(255, static_cast<int>(std::floor(std::abs(c + e)))); };
            row[x] = packRgb(lit(qRed(p)), lit(qGreen(p)), lit(qBlue(p)));
        }
    }
}

} // namespace imageeditor
