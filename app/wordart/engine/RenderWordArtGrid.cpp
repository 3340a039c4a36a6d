#include "wordart/engine/modWordArt.h"

#include "wordart/engine/PrefixWidths.h"

#include <gmr/Error.h>
#include <platform/Surface.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <vector>

namespace wordart {

namespace {

constexpr int kOrigin = 20;
constexpr QRgb kColourBits = 0x00FFFFFFu;

struct PrefixExtent {
    int width;
    int height;
};

bool isLineBreak(const QString &ch) { return ch == QLatin1String("\n") || ch == QLatin1String("\r"); }

// Every prefix's extent as drawn alone: the widest of its lines by the
// number of its lines, as the surface measures a text (CR LF, CR and LF
// each end a line). Each line is measured once, whatever its length.
std::vector<PrefixExtent> measurePrefixes(const platform::Surface &surface, const QStringList &chars)
{
    const int lineHeight = surface.lineHeight();
    std::vector<PrefixExtent> extents;
    extents.reserve(static_cast<std::size_t>(chars.size()));
    int widest = 0;
    int lines = 1;
    for (qsizetype start = 0; start < chars.size();) {
        qsizetype end = start;
        QString line;
        while (end < chars.size() && !isLineBreak(chars[end]))
            line += chars[end++];
        const QStringList lineChars = chars.mid(start, end - start);
        int width = 0;
        for (const int w : MeasurePrefixWidths(surface.font(), line, lineChars)) {
            width = w;
            extents.push_back({std::max(widest, w), lines * lineHeight});
        }
        widest = std::max(widest, width);
        if (end < chars.size()) {
            // LF after CR ends no further line.
            if (!(chars[end] == QLatin1String("\n") && end > 0 && chars[end - 1] == QLatin1String("\r")))
                ++lines;
            extents.push_back({widest, lines * lineHeight});
            ++end;
        }
        start = end;
    }
    return extents;
}

// Character n owns the cells that prefix n reaches and no shorter prefix
// does. reach[y] is the widest column of row y reached so far. A prefix may
// measure wider than the whole text (a joined letter takes a wider form at
// the end of a word); its cells beyond the grid are not there to own.
void assignCharIndexes(const std::vector<PrefixExtent> &extents, WZGrid &grid)
{
    std::vector<int> reach(static_cast<std::size_t>(grid.H() + 1), -1);
    for (std::size_t i = 0; i < extents.size(); ++i) {
        const int width = std::min(extents[i].width, grid.W());
        const int height = std::min(extents[i].height, grid.H());
        const auto n = static_cast<std::int32_t>(i + 1);
        for (int y = 0; y <= height; ++y) {
            int &reached = reach[static_cast<std::size_t>(y)];
            WZCell *row = grid.row(y);
            for (int x = reached + 1; x <= width; ++x)
                row[x].CharIndex = n;
            reached = std::max(reached, width);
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

bool allAsTallAsTheGrid(const std::vector<PrefixExtent> &extents, const WZGrid &grid)
{
    return std::all_of(extents.cbegin(), extents.cend(), [&](const PrefixExtent &e) { return e.height >= grid.H(); });
}

// One line: every prefix is as tall as the grid, so a column has the same
// owner in every row, and each cell is written once, owner and ink together.
void fillOneLine(const platform::Surface &surface, const std::vector<PrefixExtent> &extents, WZGrid &grid)
{
    std::vector<std::int32_t> owners(static_cast<std::size_t>(grid.W() + 1), -1);
    int reached = -1;
    for (std::size_t i = 0; i < extents.size(); ++i) {
        const int width = std::min(extents[i].width, grid.W());
        for (int x = reached + 1; x <= width; ++x)
            owners[static_cast<std::size_t>(x)] = static_cast<std::int32_t>(i + 1);
        reached = std::max(reached, width);
    }
    const QImage &image = surface.image();
    for (int y = 0; y <= grid.H(); ++y) {
        const QRgb *pixels = reinterpret_cast<const QRgb *>(image.constScanLine(kOrigin + y)) + kOrigin;
        WZCell *row = grid.row(y);
        for (int x = 0; x <= grid.W(); ++x)
            row[x] = WZCell{owners[static_cast<std::size_t>(x)],
                            static_cast<std::int16_t>((pixels[x] & kColourBits) == 0 ? 1 : 0)};
    }
}

// Glyphs the font and its fallbacks do not have draw as nothing.
qsizetype missingGlyphs(const QFont &font, const QString &text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    while (layout.createLine().isValid()) {}
    layout.endLayout();
    qsizetype missing = 0;
    for (const QGlyphRun &run : layout.glyphRuns())
        missing += std::count(run.glyphIndexes().cbegin(), run.glyphIndexes().cend(), 0u);
    return missing;
}

// Some scripts have no italic face in any installed font (Arabic in the
// Liberation and DejaVu families): drawn italic they would leave no ink,
// so such a text is drawn upright. The surface gets its font back after.
class DrawableFont {
public:
    explicit DrawableFont(platform::Surface &surface, const QString &text) : surface_(surface)
    {
        if (!DrawsUpright(surface, text))
            return;
        surface.setFont(surface.fontName(), surface.fontSize(), surface.fontBold(), false);
        restore_ = true;
    }
    ~DrawableFont()
    {
        if (restore_)
            surface_.setFont(surface_.fontName(), surface_.fontSize(), surface_.fontBold(), true);
    }
    DrawableFont(const DrawableFont &) = delete;
    DrawableFont &operator=(const DrawableFont &) = delete;

private:
    platform::Surface &surface_;
    bool restore_ = false;
};

// The words drawn in the fallback family when the surface's font cannot
// draw them; the surface gets its font back after.
class FallbackFont {
public:
    FallbackFont(platform::Surface &surface, const platform::TextFont &font)
        : surface_(surface), name_(surface.fontName()), italic_(surface.fontItalic())
    {
        if (font.fallback.isEmpty())
            return;
        surface.setFont(font.fallback, surface.fontSize(), surface.fontBold(), font.font.italic());
        restore_ = true;
    }
    ~FallbackFont()
    {
        if (restore_)
            surface_.setFont(name_, surface_.fontSize(), surface_.fontBold(), italic_);
    }
    FallbackFont(const FallbackFont &) = delete;
    FallbackFont &operator=(const FallbackFont &) = delete;

private:
    platform::Surface &surface_;
    QString name_;
    bool italic_;
    bool restore_ = false;
};

// Large glyphs are filled as one outline of the whole text, which takes
// time growing faster than the text. Glyphs filled a few at a time give the
// same pixels (every outline fills by winding) in linear time.
constexpr qsizetype kGlyphsPerFill = 32;

void drawInPieces(platform::Surface &surface, const QString &text)
{
    QTextLayout layout(text, surface.font());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e9);
    layout.endLayout();
    // On the baseline the surface draws a text on.
    const QPointF origin(kOrigin, kOrigin + QFontMetrics(surface.font()).ascent() - line.ascent());
    QPainter painter(&surface.image());
    painter.setRenderHint(QPainter::TextAntialiasing, surface.textAntialiasing());
    painter.setPen(QColor::fromRgb(platform::Surface::toRgb(surface.foreColor())));
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype first = 0; first < glyphs.size(); first += kGlyphsPerFill) {
            const qsizetype count = std::min(kGlyphsPerFill, glyphs.size() - first);
            QGlyphRun piece = run;
            piece.setGlyphIndexes(glyphs.mid(first, count));
            piece.setPositions(positions.mid(first, count));
            painter.drawGlyphRun(origin, piece);
        }
    }
    painter.end();
    surface.markChanged();
}

// Glyphs the surface caches are drawn whole; larger ones and longer texts
// in pieces.
void drawWords(platform::Surface &surface, const QString &text, bool oneLine)
{
    constexpr int kLargestCachedGlyph = 64;
    if (!oneLine || QFontInfo(surface.font()).pixelSize() <= kLargestCachedGlyph || text.size() <= kGlyphsPerFill)
        surface.drawText(kOrigin, kOrigin, text);
    else
        drawInPieces(surface, text);
}

// Before any large allocation: measuring a text wider than the font
// metrics can count would wrap, so the text's length is bounded first.
void checkSize(const platform::Surface &surface, const QString &text)
{
    const qint64 widest = std::max(1, QFontMetrics(surface.font()).maxWidth());
    if (text.size() * widest > kWordArtMaxCells)
        throw gmr::Error::overflow();
}

} // namespace

bool DrawsUpright(const platform::Surface &surface, const QString &text)
{
    if (!surface.fontItalic() || text.isEmpty())
        return false;
    const qsizetype missingItalic = missingGlyphs(surface.font(), text);
    if (missingItalic == 0)
        return false;
    QFont upright = surface.font();
    upright.setItalic(false);
    return missingGlyphs(upright, text) < missingItalic;
}

platform::TextFont WordArtFont(const platform::Surface &surface, const QString &text, const QString &displayFamily)
{
    QFont chosen = surface.font();
    if (DrawsUpright(surface, text))
        chosen.setItalic(false);
    return platform::FontForText(chosen, text, displayFamily);
}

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
// first prefix that reached it. One drawing and one measurement of each
// line give the same cells in linear work.
platform::TextFont RenderWordArtGrid(platform::Surface &surface, const QString &text, WZGrid &grid,
                                     const QString &displayFamily)
{
    platform::TextFont chosen = WordArtFont(surface, text, displayFamily);
    if (!chosen.drawable())
        throw UndrawableText(chosen.missing);
    surface.setTextAntialiasing(false);
    surface.setForeColor(0x000000);
    surface.setBackColor(0xFFFFFF);
    const FallbackFont fallback(surface, chosen);
    const DrawableFont font(surface, text);
    checkSize(surface, text);
    const int w = surface.textWidth(text);
    const int h = surface.textHeight(text);
    if ((qint64(w) + 1) * (qint64(h) + 1) > kWordArtMaxCells)
        throw gmr::Error::overflow();
    // Only the grid's rectangle at the drawing position is read back; what
    // overhangs it is clipped away without changing the pixels inside.
    const int surfaceWidth = w + kOrigin + 1;
    const int surfaceHeight = h + kOrigin + 1;
    if (surface.width() != surfaceWidth || surface.height() != surfaceHeight)
        surface.resize(surfaceWidth, surfaceHeight);
    if (surface.image().isNull())
        throw gmr::Error::overflow();
    surface.clear();
    grid.reset(w, h);

    const QStringList chars = WordArtCharacters(text);
    if (chars.isEmpty())
        return chosen;
    const std::vector<PrefixExtent> extents = measurePrefixes(surface, chars);
    surface.setCurrentX(kOrigin);
    surface.setCurrentY(kOrigin);
    const bool oneLine = std::none_of(chars.cbegin(), chars.cend(), isLineBreak);
    drawWords(surface, text, oneLine);
    if (allAsTallAsTheGrid(extents, grid)) {
        fillOneLine(surface, extents, grid);
        return chosen;
    }
    assignCharIndexes(extents, grid);
    readInk(surface, grid);
    return chosen;
}

} // namespace wordart
