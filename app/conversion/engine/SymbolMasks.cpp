#include "conversion/engine/SymbolMasks.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <bit>

namespace conversion {

namespace {

constexpr int W = ShapeCell::kColumns;
constexpr int H = ShapeCell::kRows;

SymbolMask rect(char32_t code, int x0, int y0, int x1, int y1)
{
    SymbolMask m;
    m.code = code;
    m.geometric = true;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            m.set(x, y);
    return m;
}

SymbolMask quadrants(char32_t code, bool upperLeft, bool upperRight, bool lowerLeft, bool lowerRight)
{
    SymbolMask m;
    m.code = code;
    m.geometric = true;
    const bool on[4] = {upperLeft, upperRight, lowerLeft, lowerRight};
    for (int q = 0; q < 4; ++q)
        if (on[q])
            for (int y = (q / 2) * H / 2; y < (q / 2 + 1) * H / 2; ++y)
                for (int x = (q % 2) * W / 2; x < (q % 2 + 1) * W / 2; ++x)
                    m.set(x, y);
    return m;
}

// Samples at least this much covered by a glyph count as ink: thin strokes
// of small glyphs stay visible.
constexpr double kInkCoverage = 0.4;
// Glyphs are rendered large and averaged down, so the mask does not depend
// on hinting at one pixel size.
constexpr int kRenderPixels = 64;

} // namespace

int SymbolMask::ink() const { return std::popcount(bits[0]) + std::popcount(bits[1]); }

std::vector<SymbolMask> SymbolMasks::blockMasks()
{
    std::vector<SymbolMask> m;
    m.push_back(rect(U' ', 0, 0, 0, 0));
    m.push_back(rect(U'\u2588', 0, 0, W, H));     // full block
    m.push_back(rect(U'\u2580', 0, 0, W, H / 2)); // upper half
    m.push_back(rect(U'\u2594', 0, 0, W, H / 8)); // upper eighth
    // Lower one to seven eighths: U+2581..U+2587.
    for (int eighths = 1; eighths <= 7; ++eighths)
        m.push_back(rect(U'\u2580' + static_cast<char32_t>(eighths), 0, H - eighths * H / 8, W, H));
    // Left seven to one eighths: U+2589..U+258F.
    for (int eighths = 7; eighths >= 1; --eighths)
        m.push_back(rect(U'\u2590' - static_cast<char32_t>(eighths), 0, 0, eighths * W / 8, H));
    m.push_back(rect(U'\u2590', W / 2, 0, W, H));     // right half
    m.push_back(rect(U'\u2595', W - W / 8, 0, W, H)); // right eighth
    m.push_back(quadrants(U'\u2596', false, false, true, false));
    m.push_back(quadrants(U'\u2597', false, false, false, true));
    m.push_back(quadrants(U'\u2598', true, false, false, false));
    m.push_back(quadrants(U'\u2599', true, false, true, true));
    m.push_back(quadrants(U'\u259A', true, false, false, true));
    m.push_back(quadrants(U'\u259B', true, true, true, false));
    m.push_back(quadrants(U'\u259C', true, true, false, true));
    m.push_back(quadrants(U'\u259D', false, true, false, false));
    m.push_back(quadrants(U'\u259E', false, true, true, false));
    m.push_back(quadrants(U'\u259F', false, true, true, true));
    return m;
}

std::vector<SymbolMask> SymbolMasks::brailleMasks()
{
    // Dot n of U+2800 + bits: dots 1-3 down the left column, 4-6 down the
    // right, 7 and 8 at the bottom left and right. Each dot is the middle
    // 2 x 2 samples of its quarter-width, quarter-height place.
    static constexpr int kDotX[8] = {0, 0, 0, 1, 1, 1, 0, 1};
    static constexpr int kDotY[8] = {0, 1, 2, 0, 1, 2, 3, 3};
    std::vector<SymbolMask> m;
    for (int pattern = 0; pattern < 256; ++pattern) {
        SymbolMask s;
        s.code = U'\u2800' + static_cast<char32_t>(pattern);
        s.geometric = true;
        for (int dot = 0; dot < 8; ++dot)
            if (pattern >> dot & 1)
                for (int y = 0; y < 2; ++y)
                    for (int x = 0; x < 2; ++x)
                        s.set(kDotX[dot] * W / 2 + 1 + x, kDotY[dot] * H / 4 + 1 + y);
        m.push_back(s);
    }
    return m;
}

std::vector<SymbolMask> SymbolMasks::asciiMasks(const QFont &font)
{
    QFont large(font);
    large.setPixelSize(kRenderPixels);
    large.setStyleStrategy(QFont::PreferAntialias);
    const QFontMetrics metrics(large);
    const int cellWidth = std::max(1, metrics.horizontalAdvance(QLatin1Char('M')));
    const int cellHeight = std::max(1, metrics.height());
    QImage glyph(cellWidth, cellHeight, QImage::Format_Grayscale8);
    std::vector<SymbolMask> m;
    for (char32_t code = 0x20; code < 0x7F; ++code) {
        glyph.fill(0);
        {
            QPainter painter(&glyph);
            painter.setFont(large);
            painter.setPen(Qt::white);
            painter.drawText(0, metrics.ascent(), QString(QChar(static_cast<char16_t>(code))));
        }
        SymbolMask s;
        s.code = code;
        for (int y = 0; y < H; ++y) {
            const int y0 = y * cellHeight / H;
            const int y1 = std::max(y0 + 1, (y + 1) * cellHeight / H);
            for (int x = 0; x < W; ++x) {
                const int x0 = x * cellWidth / W;
                const int x1 = std::max(x0 + 1, (x + 1) * cellWidth / W);
                long sum = 0;
                for (int gy = y0; gy < y1; ++gy) {
                    const uchar *line = glyph.constScanLine(gy);
                    for (int gx = x0; gx < x1; ++gx)
                        sum += line[gx];
                }
                if (static_cast<double>(sum) >= kInkCoverage * 255.0 * (y1 - y0) * (x1 - x0))
                    s.set(x, y);
            }
        }
        m.push_back(s);
    }
    return m;
}

SymbolMasks::SymbolMasks(ShapeSymbols symbols, const QFont &font)
{
    if (UsesFont(symbols))
        add(asciiMasks(font));
    if (symbols == ShapeSymbols::Blocks || symbols == ShapeSymbols::All)
        add(blockMasks());
    if (symbols == ShapeSymbols::Braille || symbols == ShapeSymbols::All)
        add(brailleMasks());
}

void SymbolMasks::add(const std::vector<SymbolMask> &masks)
{
    // A shape seen before adds nothing: the first symbol of it is kept.
    for (const SymbolMask &mask : masks)
        if (std::none_of(masks_.begin(), masks_.end(), [&](const SymbolMask &m) { return m.bits == mask.bits; }))
            masks_.push_back(mask);
}

} // namespace conversion
