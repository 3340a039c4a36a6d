/*
 * Renders the art as pixels, one strip one cell high for each picture row. prepare sets the font
 * and measures a cell. prepareCells, which runs once the custom text is checked, fixes the cell
 * step, refuses a picture that would be too wide and sizes the surface. Each row method then
 * starts from a copy of a background strip built in advance, draws glyphs or shape symbols into
 * it, and passes the bytes to writeTextRow. Rows are stored as 24-bit blue, green, red pixels,
 * each line zero-padded to stride().
 */
#include "conversion/engine/DrawnArtWriter.h"

#include "conversion/engine/ShapeGlyphs.h"
#include "conversion/engine/ShapeRows.h"
#include "conversion/engine/clsBMPJoin.h"

#include <QFontMetrics>

#include <algorithm>
#include <cstring>

namespace conversion {

namespace {

// Two lines of "MM": halving the measured width and height gives the size one cell takes in a run
// of cells, including the spacing between characters and lines.
const QString kCellProbe = QStringLiteral("MM\r\nMM");

QString fallbackFontName(bool shapes)
{
    // Shapes are drawn in the font their masks were measured in.
    return shapes ? QStringLiteral("Monospace") : QStringLiteral("System");
}

} // namespace

// Measures a cell the way prepare does, but on a throwaway surface, so a caller can learn the size
// without a writer. The width is at least 1, while the height can be 0.
QSize DrawnCellSize(const QString &fontName, double points, bool bold, bool italic, bool shapes)
{
    platform::Surface surface;
    surface.setFont(fontName.isEmpty() ? fallbackFontName(shapes) : fontName, points, bold, italic);
    return QSize(std::max(1, surface.textWidth(kCellProbe) / 2), surface.textHeight(kCellProbe) / 2);
}

DrawnArtWriter::DrawnArtWriter(const WriterContext &context) : ArtWriter(context) {}

DrawnArtWriter::~DrawnArtWriter() = default;

std::int64_t DrawnArtWriter::stride() const { return clsBMPJoin::stride(surface_.width()); }

// Runs before the custom text is checked, so it only measures; the step, which depends on the
// checked text, is set in prepareCells.
void DrawnArtWriter::prepare()
{
    surface_.clear();
    surface_.setBackColor(request().BackColor.toBgr());
    const QString &name = settings().FontName;
    surface_.setFont(name.isEmpty() ? fallbackFontName(context().shapes != nullptr) : name, request().FontPoints,
                     request().Bold, request().Italic);
    // The width and height of one "M", measured on two lines of two.
    cellWidth_ = std::max(1, surface_.textWidth(kCellProbe) / 2);
    cellHeight_ = surface_.textHeight(kCellProbe) / 2;
    if (context().shapes) {
        // The font and its ascent are kept for ShapeGlyphs, which sizeSurface creates once the
        // strip height is known.
        shapeFont_ = surface_.font();
        ascent_ = QFontMetrics(shapeFont_).ascent();
    }
}

// Example: cells 8 pixels wide, paired, on a 300-cell row give 16 × 300 = 4800 pixels. A row wider
// than kMaxPictureWidth is refused with sizeError_ rather than clipped.
bool DrawnArtWriter::prepareCells()
{
    // Only the checked custom text tells whether its cells are paired.
    cellStep_ = context().cells.twoColumnCells() ? cellWidth_ * 2 : cellWidth_;
    const std::int64_t rowWidth = static_cast<std::int64_t>(cellStep_) * context().width;
    if (rowWidth > kMaxPictureWidth) {
        sizeError_ = QStringLiteral("the art would be %1 pixels wide; a picture may have at most %2")
                         .arg(rowWidth)
                         .arg(kMaxPictureWidth);
        return false;
    }
    sizeSurface();
    if (settings().GrayMode)
        grayTable_ = std::make_unique<GrayLevelTable>(context().tesslo, grayChars(), false, &TextEscapes::appendTxt);
    return true;
}

void DrawnArtWriter::sizeSurface()
{
    const std::int64_t rowWidth = static_cast<std::int64_t>(cellStep_) * context().width;
    // Width is clamped to 1..kMaxPictureWidth and height to 1..kMaxSurfaceSide, so a font
    // measuring 0 high still gives a one-pixel strip.
    const auto width = static_cast<int>(std::clamp<std::int64_t>(rowWidth, 1, kMaxPictureWidth));
    const int height = std::clamp(cellHeight_, 1, kMaxSurfaceSide);
    surface_.resize(width, height);
    surface_.clear();
    // The whole picture's height, computed in 64 bits because strip height times row count can
    // exceed int.
    pictureHeight_ = static_cast<std::int64_t>(height) * context().height;
    painter_ = std::make_unique<GlyphPainter>(surface_);
    if (context().shapes) {
        strip_ = QImage(width, height, QImage::Format_RGB32);
        shapeGlyphs_ = std::make_unique<ShapeGlyphs>(shapeFont_, ascent_, height);
    }
    // Background pixels and zero padding, as the cleared surface reads back.
    const platform::Colour back = request().BackColor;
    const auto rowBytes = static_cast<qsizetype>(stride());
    // Built once per size, so each pass starts from a memcpy instead of clearing the surface and
    // reading it back.
    blankRow_ = QByteArray(rowBytes * height, '\0');
    for (int line = 0; line < height; ++line) {
        char *at = blankRow_.data() + rowBytes * line;
        for (int x = 0; x < width; ++x) {
            *at++ = static_cast<char>(back.b);
            *at++ = static_cast<char>(back.g);
            *at++ = static_cast<char>(back.r);
        }
    }
}

void DrawnArtWriter::grayPrelude() { surface_.setForeColor(request().CharColor.toBgr()); }

// Gray cells ignore the custom text, so the step is always cellWidth_. Doubling draws the same
// character twice: with step 7, cell 3 draws at 42 and 49. The first cell starting past the right
// edge ends the row.
void DrawnArtWriter::grayRow(const QRgb *line)
{
    const int width = context().width;
    const int step = cellWidth_;
    const int limit = surface_.width();
    const int color = request().CharColor.toBgr();
    beginPass();
    for (int x = 0; x < width; ++x) {
        const QChar ch = grayTable_->charOf(GrayLevelTable::grayOf(line[x]));
        const QStringView text(&ch, 1);
        if (settings().DoubleWidth) {
            const std::int64_t left = static_cast<std::int64_t>(step) * 2 * x;
            if (left >= limit)
                break;
            painter_->draw(static_cast<int>(left), text, color);
            painter_->draw(static_cast<int>(left) + step, text, color);
        } else {
            const std::int64_t left = static_cast<std::int64_t>(step) * x;
            if (left >= limit)
                break;
            painter_->draw(static_cast<int>(left), text, color);
        }
    }
    endPass();
}

// Cells advance by cellStep_, which prepareCells set from the checked custom text. Each cell's
// characters are taken from chars() by the positions next picked.
void DrawnArtWriter::colorRow(const QRgb *line)
{
    CellTextSource &cells = context().cells;
    const QStringView chars = cells.chars();
    const int width = context().width;
    const int step = cellStep_;
    const int limit = surface_.width();
    // Where the last cell's characters end. A cell whose characters are
    // wider than the cell (a half-width character paired with a full-width
    // one) pushes the cells after it right, as the row of a text format
    // runs on, rather than have them drawn over its characters.
    std::int64_t taken = 0;
    rowPicks_.resize(static_cast<std::size_t>(width));
    beginPass();
    for (int x = 0; x < width; ++x) {
        // Every cell is taken, drawn or not, so the custom-text cursor moves
        // as in the text formats.
        CellPick &pick = rowPicks_[static_cast<std::size_t>(x)];
        cells.next(pick);
        if (pick.count == 0)
            continue;
        // Example: with step 10, cell 2 starts at 20, unless the previous cell's characters ended
        // at 25. It then starts at 25 and ends at 25 plus cellWidth_ times its columns.
        const std::int64_t left = std::max(static_cast<std::int64_t>(step) * x, taken);
        // continue rather than break: the cells past the edge must still be taken for the cursor,
        // as with the text formats.
        if (left >= limit)
            continue;
        taken = left + static_cast<std::int64_t>(cellWidth_) * cells.columns(pick);
        // A cell has at most two characters, so a two-element buffer always holds them.
        QChar text[2];
        for (int i = 0; i < pick.count; ++i)
            text[i] = chars[pick.index[i]];
        painter_->draw(static_cast<int>(left), QStringView(text, pick.count), platform::Surface::toColor(line[x]));
    }
    endPass();
}

namespace {

// An opaque rectangle, cut at the strip's edges, as QPainter::fillRect
// fills it.
void fillRect(QImage &strip, int left, int top, int width, int height, QRgb colour)
{
    // x0 and x1 are cut to the strip's width and y1 to its height. An empty horizontal span
    // returns at once; an empty vertical one simply runs no loop. The alpha byte is forced opaque.
    const int x0 = std::max(0, left);
    const int x1 = std::min(strip.width(), left + width);
    const int y1 = std::min(strip.height(), top + height);
    if (x0 >= x1)
        return;
    for (int y = std::max(0, top); y < y1; ++y) {
        auto *line = reinterpret_cast<QRgb *>(strip.scanLine(y));
        std::fill(line + x0, line + x1, colour | 0xFF000000u);
    }
}

} // namespace

// Symbols from the font go through ShapeGlyphs. Geometric ones are filled sample by sample; for a
// 15-pixel strip split into 4 rows, the bounds are 0, 3, 7, 11 and 15.
void DrawnArtWriter::paintSymbol(const ShapeChoice &cell, int left)
{
    const SymbolMask &mask = context().shapes->mask(cell);
    if (!mask.geometric) {
        shapeGlyphs_->draw(strip_, left, mask.code, cell.ink);
        return;
    }
    // Each sample of the mask covers its share of the cell, edges rounded
    // so that neighbouring samples meet without gaps.
    const int height = strip_.height();
    for (int y = 0; y < ShapeCell::kRows; ++y) {
        const int top = y * height / ShapeCell::kRows;
        const int bottom = (y + 1) * height / ShapeCell::kRows;
        for (int x = 0; x < ShapeCell::kColumns; ++x)
            if (mask.test(x, y)) {
                const int x0 = left + x * cellWidth_ / ShapeCell::kColumns;
                const int x1 = left + (x + 1) * cellWidth_ / ShapeCell::kColumns;
                fillRect(strip_, x0, top, x1 - x0, bottom - top, cell.ink);
            }
    }
}

// Each cell is first filled with its paper colour over the full strip height, then gets its symbol
// only when its mask has ink. Cells advance by cellWidth_, and the first cell starting past the
// strip's right edge ends the row.
void DrawnArtWriter::shapeRow(const std::vector<ShapeChoice> &cells)
{
    const ShapeRows &shapes = *context().shapes;
    const int count = static_cast<int>(cells.size());
    for (int x = 0; x < count; ++x) {
        const std::int64_t left = std::int64_t{cellWidth_} * x;
        if (left >= strip_.width())
            break;
        const ShapeChoice &cell = cells[static_cast<std::size_t>(x)];
        fillRect(strip_, static_cast<int>(left), 0, cellWidth_, strip_.height(), cell.paper);
        if (shapes.mask(cell).ink() > 0)
            paintSymbol(cell, static_cast<int>(left));
    }
    writeStrip(strip_);
}

void DrawnArtWriter::writeStrip(const QImage &)
{
    copyStrip();
    writeTextRow(rowData_);
}

// Lines are stored last-first, in bottom-up order. Each line becomes blue, green, red bytes
// followed by zero padding up to the stride.
void DrawnArtWriter::copyStrip()
{
    const int height = strip_.height();
    const int width = strip_.width();
    const auto rowBytes = static_cast<qsizetype>(stride());
    rowData_.resize(rowBytes * height);
    for (int y = 0; y < height; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(strip_.constScanLine(height - 1 - y));
        auto *to = reinterpret_cast<unsigned char *>(rowData_.data()) + y * rowBytes;
        int x = 0;
        for (; x < width; ++x) {
            *to++ = static_cast<unsigned char>(qBlue(line[x]));
            *to++ = static_cast<unsigned char>(qGreen(line[x]));
            *to++ = static_cast<unsigned char>(qRed(line[x]));
        }
        for (qsizetype pad = x * 3; pad < rowBytes; ++pad)
            *to++ = 0;
    }
}

void DrawnArtWriter::beginPass()
{
    // Starting each row from the background copy removes the previous row's glyphs. The painter
    // then draws straight into rowData_ until endPass.
    rowData_.resize(blankRow_.size());
    std::memcpy(rowData_.data(), blankRow_.constData(), static_cast<std::size_t>(blankRow_.size()));
    painter_->beginRow(rowData_.data(), static_cast<qsizetype>(stride()));
}

void DrawnArtWriter::endPass()
{
    painter_->endRow();
    writeTextRow(rowData_);
}

// Leaves a one-pixel surface in place of the row-sized one.
void DrawnArtWriter::releaseSurface()
{
    surface_.clear();
    surface_.resize(1, 1);
}

} // namespace conversion
