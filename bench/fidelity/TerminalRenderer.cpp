/*
 * Turns ANSI terminal text back into a picture as a terminal would show it. parse splits UTF-8
 * bytes into rows of cells, each carrying a character and the foreground and background in force
 * when it was written. drawBlock paints block elements as exact rectangles instead of font glyphs.
 * The constructor fixes a monospace cell size from the font, gridOf counts columns and rows, and
 * render paints each cell's background, then its block or clipped glyph. Colour state lives only
 * inside one parse call, so each text is read from its own start.
 */
#include "TerminalRenderer.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStringDecoder>

#include <cmath>
#include <vector>

namespace {

// One character position; parse sets every field, so these defaults matter only for a
// default-constructed Cell.
struct Cell {
    char32_t ch = U' ';
    QRgb fg = qRgb(229, 229, 229);
    QRgb bg = qRgb(0, 0, 0);
};

// The colours that SGR 0, 39 or 49 restore, and the fill of image areas no cell covers, as opaque
// ARGB.
constexpr QRgb kDefaultFg = 0xFFE5E5E5;
constexpr QRgb kDefaultBg = 0xFF000000;

// The cells of the text, row by row.
std::vector<std::vector<Cell>> parse(const QByteArray &bytes)
{
    const QString text = QString::fromUtf8(bytes);
    std::vector<std::vector<Cell>> rows(1);
    QRgb fg = kDefaultFg, bg = kDefaultBg;
    bool reverse = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A CSI sequence runs from ESC [ to the first byte in 0x40..0x7E; only one ending in 'm'
        // changes colours, others are skipped whole, and an ESC not followed by '[' is dropped.
        if (c == u'\x1b') {
            if (i + 1 < text.size() && text[i + 1] == u'[') {
                qsizetype end = i + 2;
                while (end < text.size() && !(text[end].unicode() >= 0x40 && text[end].unicode() <= 0x7E))
                    ++end;
                if (end < text.size() && text[end] == u'm') {
                    // Parameters separated by ';' act in order, so '0;7' resets and then reverses;
                    // an empty parameter counts as 0, so ESC [ m is a reset.
                    const QStringList params = text.mid(i + 2, end - i - 2).split(u';');
                    for (qsizetype p = 0; p < params.size(); ++p) {
                        const int n = params[p].isEmpty() ? 0 : params[p].toInt();
                        if (n == 0) {
                            fg = kDefaultFg;
                            bg = kDefaultBg;
                            reverse = false;
                        } else if (n == 7) {
                            reverse = true;
                        } else if (n == 27) {
                            reverse = false;
                        } else if (n == 39) {
                            fg = kDefaultFg;
                        } else if (n == 49) {
                            bg = kDefaultBg;
                        } else if ((n == 38 || n == 48) && p + 4 < params.size() && params[p + 1] == u"2") {
                            const QRgb rgb = qRgb(params[p + 2].toInt(), params[p + 3].toInt(), params[p + 4].toInt());
                            (n == 38 ? fg : bg) = rgb;
                            p += 4;
                        }
                    }
                }
                // Resume after the final byte; when none was found, end equals the length and the
                // loop stops.
                i = end;
            }
            continue;
        }
        if (c == u'\n') {
            rows.emplace_back();
            continue;
        }
        // Carriage returns and other controls take no cell, so CRLF line ends give the same rows
        // as LF.
        if (c == u'\r' || c.unicode() < 0x20)
            continue;
        char32_t code = c.unicode();
        // A surrogate pair becomes one cell holding the full code point; every other QChar takes
        // one cell, whatever its display width.
        if (c.isHighSurrogate() && i + 1 < text.size())
            code = QChar::surrogateToUcs4(c, text[++i]);
        // Reverse video swaps the colours as each cell is stored, leaving fg and bg untouched for
        // a later SGR 27.
        rows.back().push_back({code, reverse ? bg : fg, reverse ? fg : bg});
    }
    // Trailing empty rows are dropped, so text ending in a newline adds no blank row to the grid.
    while (!rows.empty() && rows.back().empty())
        rows.pop_back();
    return rows;
}

// Block elements U+2580..U+259F as the rectangles terminals draw; false for
// other characters.
bool drawBlock(QPainter &p, char32_t ch, QRect cell, QColor ink, QColor paper)
{
    // Anything outside the block range is left to the font.
    if (ch < 0x2580 || ch > 0x259F)
        return false;
    const int x = cell.x(), y = cell.y(), w = cell.width(), h = cell.height();
    // Fractions of the cell are rounded to whole pixels at both edges, so adjacent fills meet
    // without gap or overlap: at height 17 an upper half covers rows 0..8, since lround(8.5) = 9,
    // and a lower half starts at row 9.
    auto fill = [&](double fx0, double fy0, double fx1, double fy1) {
        const int x0 = x + static_cast<int>(std::lround(fx0 * w)), x1 = x + static_cast<int>(std::lround(fx1 * w));
        const int y0 = y + static_cast<int>(std::lround(fy0 * h)), y1 = y + static_cast<int>(std::lround(fy1 * h));
        p.fillRect(x0, y0, x1 - x0, y1 - y0, ink);
    };
    // Lower blocks 0x2581..0x2588 rise in eighths from the bottom (0x2581 covers the last 1/8,
    // 0x2588 the whole cell); left blocks 0x2589..0x258F shrink from 7/8 to 1/8 of the width.
    if (ch == 0x2580)
        fill(0, 0, 1, 0.5);
    else if (ch >= 0x2581 && ch <= 0x2588)
        fill(0, 1 - (ch - 0x2580) / 8.0, 1, 1);
    else if (ch >= 0x2589 && ch <= 0x258F)
        fill(0, 0, (0x2590 - ch) / 8.0, 1);
    else if (ch == 0x2590)
        fill(0.5, 0, 1, 1);
    else if (ch >= 0x2591 && ch <= 0x2593) {
        // Shades: the ink blended over the paper by their density.
        const float a = static_cast<float>(ch - 0x2590) / 4.0f;
        // 0x2591 gives a = 0.25 and 0x2593 gives 0.75; the whole cell takes the blended colour
        // instead of a dot pattern.
        QColor mix =
            QColor::fromRgbF(ink.redF() * a + paper.redF() * (1 - a), ink.greenF() * a + paper.greenF() * (1 - a),
                             ink.blueF() * a + paper.blueF() * (1 - a));
        p.fillRect(cell, mix);
    } else if (ch == 0x2594)
        fill(0, 0, 1, 0.125);
    else if (ch == 0x2595)
        fill(0.875, 0, 1, 1);
    else {
        // Quadrants: upper left, upper right, lower left, lower right.
        static const int kQuads[11] = {0b0010, 0b0001, 0b1000, 0b1011, 0b1001, 0b1110, 0b1101, 0b0100, 0b0110, 0b0111};
        // Indexed by offset from 0x2596; bit 8 is upper left, 4 upper right, 2 lower left and 1
        // lower right, so 0x2599 maps to 0b1011 and fills all but the upper right.
        const int q = kQuads[ch - 0x2596];
        if (q & 0b1000)
            fill(0, 0, 0.5, 0.5);
        if (q & 0b0100)
            fill(0.5, 0, 1, 0.5);
        if (q & 0b0010)
            fill(0, 0.5, 0.5, 1);
        if (q & 0b0001)
            fill(0.5, 0.5, 1, 1);
    }
    return true;
}

} // namespace

// Cell width is the advance of 'M' and height the font's line height, both rounded to whole pixels
// so cells tile; the ascent places the baseline inside a cell.
TerminalRenderer::TerminalRenderer(int pixelSize) : font_(QStringLiteral("DejaVu Sans Mono"))
{
    font_.setPixelSize(pixelSize);
    const QFontMetricsF metrics(font_);
    cellWidth_ = static_cast<int>(std::lround(metrics.horizontalAdvance(QLatin1Char('M'))));
    cellHeight_ = static_cast<int>(std::lround(metrics.height()));
    ascent_ = static_cast<int>(std::lround(metrics.ascent()));
}

// The longest row sets the column count, so ragged rows share one width.
QSize TerminalRenderer::gridOf(const QByteArray &text)
{
    const auto rows = parse(text);
    int columns = 0;
    for (const auto &row : rows)
        columns = std::max(columns, static_cast<int>(row.size()));
    return {columns, static_cast<int>(rows.size())};
}

QImage TerminalRenderer::render(const QByteArray &text) const
{
    const auto rows = parse(text);
    const QSize grid = gridOf(text);
    // Cells past the end of a shorter row are never painted and keep the default background from
    // the fill.
    QImage image(grid.width() * cellWidth_, grid.height() * cellHeight_, QImage::Format_RGB32);
    image.fill(kDefaultBg);
    QPainter p(&image);
    p.setFont(font_);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) {
            const Cell &cell = rows[r][c];
            const QRect box(c * cellWidth_, r * cellHeight_, cellWidth_, cellHeight_);
            p.fillRect(box, QColor::fromRgb(cell.bg));
            // A space shows only its background and never goes through the font.
            if (cell.ch == U' ')
                continue;
            if (drawBlock(p, cell.ch, box, QColor::fromRgb(cell.fg), QColor::fromRgb(cell.bg)))
                continue;
            p.setPen(QColor::fromRgb(cell.fg));
            // Clipping keeps a glyph wider or taller than its cell from spilling into neighbours;
            // it is turned off again before the next cell's background fill.
            p.setClipRect(box);
            p.drawText(box.x(), box.y() + ascent_, QString::fromUcs4(&cell.ch, 1));
            p.setClipping(false);
        }
    return image;
}
