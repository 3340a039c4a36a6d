#include "wordart/engine/modWordArt.h"

#include "wordart/engine/PrefixWidths.h"

#include <gmr/Error.h>
#include <platform/Surface.h>

#include <QImage>

#include <algorithm>
#include <vector>

namespace wordart {

namespace {

constexpr int kOrigin = 20;
constexpr int kSpareWidth = 600;
constexpr int kSpareHeight = 200;
constexpr QRgb kColourBits = 0x00FFFFFFu;

struct PrefixExtent {
    int width;
    int height;
};

bool hasLineBreak(const QString &text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

// Every prefix's extent as drawn alone. A one-line text is one line high
// and measures with the surface's font.
std::vector<PrefixExtent> measurePrefixes(const platform::Surface &surface, const QString &text,
                                          const QStringList &chars)
{
    std::vector<PrefixExtent> extents;
    extents.reserve(static_cast<std::size_t>(chars.size()));
    if (hasLineBreak(text)) {
        QString prefix;
        for (const QString &ch : chars) {
            prefix += ch;
            extents.push_back({surface.textWidth(prefix), surface.textHeight(prefix)});
        }
        return extents;
    }
    const int height = surface.lineHeight();
    for (const int width : MeasurePrefixWidths(surface.font(), text, chars))
        extents.push_back({width, height});
    return extents;
}

// Character n owns the cells that prefix n reaches and no shorter prefix
// does. reach[y] is the widest column of row y reached so far.
void assignCharIndexes(const std::vector<PrefixExtent> &extents, WZGrid &grid)
{
    std::vector<int> reach(static_cast<std::size_t>(grid.H() + 1), -1);
    for (std::size_t i = 0; i < extents.size(); ++i) {
        const PrefixExtent e = extents[i];
        if (e.width > grid.W() || e.height > grid.H())
            throw gmr::Error::subscriptOutOfRange();
        const auto n = static_cast<std::int32_t>(i + 1);
        for (int y = 0; y <= e.height; ++y) {
            int &reached = reach[static_cast<std::size_t>(y)];
            WZCell *row = grid.row(y);
            for (int x = reached + 1; x <= e.width; ++x)
                row[x].CharIndex = n;
            reached = std::max(reached, e.width);
        }
    }
}

void readInk(const platform::Surface &surface, WZGrid &grid)
{
    const QImage &image = surface.image();
    for (int y = 0; y <= grid.H(); ++y) {
        const QRgb *pixels = reinterpret_cast<const QRgb *>(image.constScanLine(kOrigin + y)) + kOrigin;
        WZCell *row = grid.row(y);
        for (int x = 0; x <= grid.W(); ++x)
            row[x].Ink = (pixels[x] & kColourBits) == 0 ? 1 : 0;
    }
}

} // namespace

QStringList WordArtCharacters(const QString &text)
{
    QStringList chars;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype len =
            (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ? 2 : 1;
        chars.append(text.mid(i, len));
        i += len;
    }
    return chars;
}

// The grid is that of drawing and rereading every prefix in turn: the last
// pass (the whole text) decides every cell's ink, and each column keeps the
// first prefix that reached it. One drawing and one measurement per prefix
// give the same cells in linear work.
void RenderWordArtGrid(platform::Surface &surface, const QString &text, WZGrid &grid)
{
    surface.setTextAntialiasing(false);
    surface.setForeColor(0x000000);
    surface.setBackColor(0xFFFFFF);
    const int w = surface.textWidth(text);
    const int h = surface.textHeight(text);
    // Room for overhanging glyph parts. Clearing below wipes whatever an
    // earlier drawing left, so a surface of the right size is kept.
    if (surface.width() != w + kSpareWidth || surface.height() != h + kSpareHeight)
        surface.resize(w + kSpareWidth, h + kSpareHeight);
    surface.clear();
    grid.reset(w, h);

    const QStringList chars = WordArtCharacters(text);
    assignCharIndexes(measurePrefixes(surface, text, chars), grid);
    if (chars.isEmpty())
        return;
    surface.setCurrentX(kOrigin);
    surface.setCurrentY(kOrigin);
    surface.drawText(kOrigin, kOrigin, text);
    readInk(surface, grid);
}

} // namespace wordart
