/*
 * Measures how dark each character draws and orders a set by that measure: ink renders one
 * character on a fresh white surface and counts its black pixels, and sorted calls ink once per
 * character, then sorts darkest first.
 */
#include "common/GrayCharSorter.h"

#include <platform/Surface.h>

#include <algorithm>
#include <vector>

namespace common {

int GrayCharSorter::ink(QChar c)
{
    platform::Surface surface(64, 64);
    surface.setBackColor(0xFFFFFF);
    surface.setForeColor(0x000000);
    surface.setFont(QStringLiteral("MS Sans Serif"), 14);
    // Smoothed edges are never exactly black; count whole pixels only.
    surface.setTextAntialiasing(false);
    const QString text(c);
    const int width = surface.textWidth(text);
    const int height = surface.textHeight(text);
    // Grows the surface so that a glyph wider or taller than 64 pixels still fits with its
    // one-pixel offset at (1, 1).
    surface.resize(std::max(64, width + 2), std::max(64, height + 2));
    surface.clear();
    surface.drawText(1, 1, text);
    int count = 0;
    // The scan starts at 1 to match the draw origin, so it covers a box of exactly the glyph's
    // width by height.
    for (int y = 1; y <= height; ++y)
        for (int x = 1; x <= width; ++x)
            if (surface.pixel(x, y) == 0)
                ++count;
    return count;
}

QString GrayCharSorter::sorted(const QString &set)
{
    struct Item {
        QChar ch;
        int ink;
    };
    std::vector<Item> items;
    items.reserve(static_cast<std::size_t>(set.size()));
    for (const QChar ch : set)
        items.push_back({ch, ink(ch)});
    std::stable_sort(items.begin(), items.end(), [](const Item &a, const Item &b) {
        if (a.ink != b.ink)
            return a.ink > b.ink;
        return a.ch.unicode() > b.ch.unicode();
    });
    QString result;
    result.reserve(set.size());
    for (const Item &item : items)
        result.append(item.ch);
    return result;
}

} // namespace common
