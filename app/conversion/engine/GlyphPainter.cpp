/*
 * Paints text cells into a row kept in the BMP's bottom-up BGR layout by blending cached glyph
 * coverage with the raster engine's own rounding. glyph() finds a cell text's analysis first in a
 * flat ASCII table, then in a per-painter map, then in the font's shared GlyphStore, and only on a
 * miss runs analyse(), which draws the text up to three times on the probe surface. draw() then
 * either blends the ink pixels directly or, for glyphs that failed the checks, falls back to
 * drawDirect(), which lets the real surface draw over the affected pixels.
 */
#include "conversion/engine/GlyphPainter.h"

#include "conversion/engine/GlyphCoverage.h"

#include <platform/FontForText.h>

#include <array>

namespace conversion {

namespace {

// One slot per single ASCII unit (0..127) plus one per ordered pair of ASCII units.
constexpr std::size_t kAsciiSlots = 128 + 128 * 128;

// term(x, a) = x × a / 255 in the raster engine's rounding:
// (x × a × 257 + 0x8000) >> 16. A blended channel is
// term(source, a) + term(dest, 255 - a).
struct BlendTerms {
    std::array<std::array<std::uint8_t, 256>, 256> term{};
    BlendTerms()
    {
        for (unsigned a = 0; a < 256; ++a)
            for (unsigned x = 0; x < 256; ++x)
                term[a][x] = static_cast<std::uint8_t>((x * a * 257 + 0x8000) >> 16);
    }
};

const BlendTerms &terms()
{
    static const BlendTerms instance;
    return instance;
}

} // namespace

const std::uint8_t *GlyphPainter::blendRow(int coverage) { return terms().term[static_cast<std::size_t>(coverage)].data(); }

int GlyphPainter::blend(int source, int dest, int coverage)
{
    const auto &t = terms().term;
    return t[static_cast<std::size_t>(coverage)][static_cast<std::size_t>(source)] +
           t[static_cast<std::size_t>(255 - coverage)][static_cast<std::size_t>(dest)];
}

GlyphPainter::GlyphPainter(platform::Surface &surface) : surface_(surface), asciiGlyphs_(kAsciiSlots, nullptr)
{
    probe_.setFont(surface.fontName(), surface.fontSize(), surface.fontBold(), surface.fontItalic());
    probe_.setTextAntialiasing(surface.textAntialiasing());
    // Room for glyphs that reach far to either side of their position.
    margin_ = 2 * surface.height() + 8;
    width_ = surface.width();
    height_ = surface.height();
    store_ = GlyphStore::forFont({surface.fontName(), surface.fontSize(), surface.fontBold(), surface.fontItalic(),
                                  surface.textAntialiasing(), height_});
}

GlyphPainter::~GlyphPainter() = default;

const GlyphPainter::Glyph &GlyphPainter::glyph(QStringView text)
{
    const char16_t c0 = text.size() > 0 ? text[0].unicode() : 0;
    const char16_t c1 = text.size() > 1 ? text[1].unicode() : 0;
    std::size_t slot = kAsciiSlots;
    // For example "Ab" takes slot 128 + 65 × 128 + 98 = 8546 and "A" takes slot 65; texts longer
    // than two units or with any non-ASCII unit fall through to the map.
    if (c0 < 128 && c1 < 128 && text.size() <= 2)
        slot = text.size() == 2 ? 128 + c0 * 128u + c1 : c0;
    if (slot < kAsciiSlots && asciiGlyphs_[slot])
        return *asciiGlyphs_[slot];
    // Length sits above both units, so "A" and "A" followed by a zero unit get different keys.
    const std::uint64_t key = static_cast<std::uint64_t>(text.size()) << 32 | static_cast<std::uint64_t>(c0) << 16 | c1;
    auto found = glyphs_.find(key);
    if (found == glyphs_.end()) {
        const Glyph *stored = store_->find(key);
        if (stored == nullptr)
            stored = &store_->keep(key, analyse(text));
        found = glyphs_.emplace(key, stored).first;
    }
    // Caches the pointer for the fast path, which holds because the store owns each glyph through
    // a unique_ptr whose address does not change.
    if (slot < kAsciiSlots)
        asciiGlyphs_[slot] = found->second;
    return *found->second;
}

const QImage &GlyphPainter::renderProbe(QStringView text, int foreground, int background)
{
    probe_.setBackColor(background);
    probe_.setForeColor(foreground);
    probe_.clear();
    probe_.drawText(margin_, 0, text.toString());
    return probe_.image();
}

GlyphPainter::Glyph GlyphPainter::analyse(QStringView text)
{
    // A character the font cannot draw (a symbol font has no fallback of
    // its own) is drawn in one that can, and always blended from the probe.
    const platform::TextFont drawing = platform::FontForText(surface_.font(), text.toString());
    const QString &fallback = drawing.fallback;
    // The probe is switched to the fallback font only for this analysis and is switched back
    // below, so later glyphs are drawn in the surface's own font.
    if (!fallback.isEmpty())
        probe_.setFont(fallback, surface_.fontSize(), surface_.fontBold(), drawing.font.italic());
    Glyph g;
    const int height = surface_.height();
    // The margin on both sides plus one pixel keeps normally drawn ink off the probe's edges,
    // which ReadCoverage treats as unbounded.
    const int width = 2 * margin_ + probe_.textWidth(text.toString()) + 1;
    probe_.resize(width, height);
    // White on black gives the coverage of every pixel as its value; two
    // drawings with every channel different check the blending.
    g.blendable = ReadCoverage(renderProbe(text, 0xFFFFFF, 0x000000), margin_, g) &&
                  matchesDrawing(text, g, 0x1E90C8, 0x3CA05A) && matchesDrawing(text, g, 0xF0643C, 0x14D2B4);
    if (!fallback.isEmpty()) {
        // A glyph from a fallback font is marked blendable whatever the checks found.
        g.blendable = true;
        probe_.setFont(surface_.fontName(), surface_.fontSize(), surface_.fontBold(), surface_.fontItalic());
    }
    return g;
}

bool GlyphPainter::matchesDrawing(QStringView text, const Glyph &g, int foreground, int background)
{
    return BlendsAsDrawn(renderProbe(text, foreground, background), g, margin_, platform::Surface::toRgb(foreground),
                         platform::Surface::toRgb(background));
}

void GlyphPainter::drawDirect(int x, QStringView text, int color, const Glyph &g)
{
    // Only the pixels under the glyph's ink can change: move them to the
    // surface, let it draw, and move them back.
    const int left = g.bounded ? std::max(0, x + g.inkLeft) : 0;
    const int right = g.bounded ? std::min(width_, x + g.inkRight) : width_;
    if (left >= right)
        return;
    QImage &image = surface_.image();
    for (int y = 0; y < height_; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        // The row bytes are blue, green, red, while QRgb wants red, green, blue, hence the
        // reversed indices.
        const std::uint8_t *from = pixelAt(left, y);
        for (int c = left; c < right; ++c, from += 3)
            line[c] = qRgb(from[2], from[1], from[0]);
    }
    surface_.setForeColor(color);
    surface_.drawText(x, 0, text.toString());
    const QImage &drawn = surface_.image();
    for (int y = 0; y < height_; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(drawn.constScanLine(y));
        std::uint8_t *to = pixelAt(left, y);
        for (int c = left; c < right; ++c, to += 3) {
            to[0] = static_cast<std::uint8_t>(qBlue(line[c]));
            to[1] = static_cast<std::uint8_t>(qGreen(line[c]));
            to[2] = static_cast<std::uint8_t>(qRed(line[c]));
        }
    }
    ++drawn_;
}

void GlyphPainter::draw(int x, QStringView text, int color)
{
    const Glyph &g = glyph(text);
    // A glyph without ink, such as a space, changes no pixel.
    if (g.ink.empty())
        return;
    if (!g.blendable) {
        drawDirect(x, text, color, g);
        return;
    }
    // The colour is 0x00BBGGRR, so red is the low byte.
    const auto r = static_cast<unsigned>(color) & 0xFF;
    const auto gr = static_cast<unsigned>(color) >> 8 & 0xFF;
    const auto b = static_cast<unsigned>(color) >> 16 & 0xFF;
    // Lines are cut at the surface height already; columns only need
    // clipping at the ends of the row.
    const bool clip = x + g.inkLeft < 0 || x + g.inkRight > width_;
    const BlendTerms &t = terms();
    for (const InkPixel &p : g.ink) {
        const int column = x + p.dx;
        if (clip && (column < 0 || column >= width_))
            continue;
        std::uint8_t *at = pixelAt(column, p.dy);
        // Full coverage writes the ink directly, which matches the table because term[255][x] is
        // x.
        if (p.coverage == 255) {
            at[0] = static_cast<std::uint8_t>(b);
            at[1] = static_cast<std::uint8_t>(gr);
            at[2] = static_cast<std::uint8_t>(r);
        } else {
            const auto &ink = t.term[p.coverage];
            const auto &rest = t.term[255 - p.coverage];
            at[0] = static_cast<std::uint8_t>(ink[b] + rest[at[0]]);
            at[1] = static_cast<std::uint8_t>(ink[gr] + rest[at[1]]);
            at[2] = static_cast<std::uint8_t>(ink[r] + rest[at[2]]);
        }
    }
    ++blended_;
}

} // namespace conversion
