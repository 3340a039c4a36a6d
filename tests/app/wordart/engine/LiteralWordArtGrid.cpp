/*
 * Fills a WZGrid by drawing each growing prefix of the text in black on white at (20, 20) and
 * reading its whole rectangle back. A cell keeps the character whose prefix first reached it. Its
 * ink is rewritten by every prefix, so the last prefix, the whole text, decides it. The surface is
 * resized with a margin so that wider prefixes still draw.
 */
#include "LiteralWordArtGrid.h"

#include "wordart/engine/modWordArt.h"

#include <platform/Surface.h>

namespace wordart::testing {

void LiteralWordArtGrid(platform::Surface &surface, const QString &text, WZGrid &grid)
{
    surface.setTextAntialiasing(false);
    surface.setForeColor(0x000000);
    surface.setBackColor(0xFFFFFF);
    surface.clear();
    surface.setCurrentX(20);
    surface.setCurrentY(20);
    surface.resize(surface.textWidth(text) + 600, surface.textHeight(text) + 200);
    // The grid covers the whole text's extent. Prefix cells outside it are skipped further down.
    grid.reset(surface.textWidth(text), surface.textHeight(text));
    const QStringList chars = WordArtCharacters(text);
    QString prefix;
    for (qsizetype i = 0; i < chars.size(); ++i) {
        prefix += chars[i];
        surface.clear();
        surface.drawText(20, 20, prefix);
        const int pw = surface.textWidth(prefix);
        const int ph = surface.textHeight(prefix);
        for (int x = 0; x <= pw; ++x) {
            for (int y = 0; y <= ph; ++y) {
                // A prefix wider than the whole text (a joined letter's
                // final form) reaches past the grid: no cell there.
                if (x > grid.W() || y > grid.H())
                    continue;
                WZCell &cell = grid.at(x, y);
                // -1 marks a cell no earlier prefix covered, so the first character to reach a
                // column owns it.
                if (cell.CharIndex == -1)
                    cell.CharIndex = static_cast<std::int32_t>(i + 1);
                // Only pure black counts as ink. Antialiasing is off, so pixels are plain black or
                // white.
                cell.Ink = surface.pixel(20 + x, 20 + y) == 0 ? 1 : 0;
            }
        }
    }
}

} // namespace wordart::testing
