#include "conversion/engine/DrawnArtWriter.h"

#include "conversion/engine/clsBMPJoin.h"

#include <algorithm>
#include <cstring>

namespace conversion {

namespace {
const QString kCellProbe = QStringLiteral("MM\r\nMM");
}

DrawnArtWriter::DrawnArtWriter(const WriterContext &context) : ArtWriter(context) {}

DrawnArtWriter::~DrawnArtWriter() = default;

std::int64_t DrawnArtWriter::stride() const { return clsBMPJoin::stride(surface_.width()); }

void DrawnArtWriter::prepare()
{
    surface_.clear();
    surface_.setBackColor(request().BackColor.toBgr());
    const QString &name = settings().FontName;
    surface_.setFont(name.isEmpty() ? QStringLiteral("System") : name, request().FontSize.trimmed().toDouble(),
                     request().Bold, request().Italic);
    // The width and height of one "M", measured on two lines of two.
    cellWidth_ = surface_.textWidth(kCellProbe) / 2;
    cellHeight_ = surface_.textHeight(kCellProbe) / 2;
}

void DrawnArtWriter::prepareCells()
{
    // Only the checked custom text tells whether its cells are paired.
    cellStep_ = context().cells.twoColumnCells() ? cellWidth_ * 2 : cellWidth_;
    sizeSurface();
    if (settings().GrayMode)
        grayTable_ = std::make_unique<GrayLevelTable>(context().tesslo, grayChars(), false, &TextEscapes::appendTxt);
}

void DrawnArtWriter::sizeSurface()
{
    const std::int64_t rowWidth = static_cast<std::int64_t>(cellStep_) * context().width;
    const auto width = static_cast<int>(std::clamp<std::int64_t>(rowWidth, 1, kMaxSurfaceSide));
    const int height = std::clamp(cellHeight_, 1, kMaxSurfaceSide);
    surface_.resize(width, height);
    surface_.clear();
    pictureHeight_ = static_cast<std::int64_t>(height) * context().height;
    painter_ = std::make_unique<GlyphPainter>(surface_);
    // Background pixels and zero padding, as the cleared surface reads back.
    const platform::Colour back = request().BackColor;
    const auto rowBytes = static_cast<qsizetype>(stride());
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
    CellPick pick;
    beginPass();
    for (int x = 0; x < width; ++x) {
        // Every cell is taken, drawn or not, so the custom-text cursor moves
        // as in the text formats.
        cells.next(pick);
        if (pick.count == 0)
            continue;
        const std::int64_t left = std::max(static_cast<std::int64_t>(step) * x, taken);
        if (left >= limit)
            continue;
        taken = left + static_cast<std::int64_t>(cellWidth_) * cells.columns(pick);
        QChar text[2];
        for (int i = 0; i < pick.count; ++i)
            text[i] = chars[pick.index[i]];
        painter_->draw(static_cast<int>(left), QStringView(text, pick.count), platform::Surface::toColor(line[x]));
    }
    endPass();
}

void DrawnArtWriter::beginPass()
{
    rowData_.resize(blankRow_.size());
    std::memcpy(rowData_.data(), blankRow_.constData(), static_cast<std::size_t>(blankRow_.size()));
    painter_->beginRow(rowData_.data(), static_cast<qsizetype>(stride()));
}

void DrawnArtWriter::endPass()
{
    painter_->endRow();
    writeTextRow(rowData_);
}

void DrawnArtWriter::releaseSurface()
{
    surface_.clear();
    surface_.resize(1, 1);
}

} // namespace conversion
