/*
 * Renders shape-mode cells into a picture file, one grid row at a time. prepare sizes a cell from
 * the font and makes a strip one cell high. open writes the header with the full height. Each
 * drawRow paints a row into the strip, converts it to padded 24-bit BGR lines, and passes them to
 * the BMP or PNG writer. finish pads or shortens a stopped picture, and close ends the file.
 */
#include "conversion/engine/ShapeBmpWriter.h"

#include "conversion/engine/BmpWriter.h"

#include <platform/Surface.h>

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace conversion {

ShapeBmpWriter::ShapeBmpWriter(const WriterContext &context)
    : ArtWriter(context), rows_(context), png_(context.settings.OutputFormat == ArtFormat::Png)
{}

ShapeBmpWriter::~ShapeBmpWriter() = default;

void ShapeBmpWriter::prepare()
{
    // The cell is the size of one "M" and one line, as in the other modes.
    platform::Surface measure;
    const QString &name = settings().FontName;
    measure.setFont(name.isEmpty() ? QStringLiteral("System") : name, request().FontSize.trimmed().toDouble(),
                    request().Bold, request().Italic);
    const QString probe = QStringLiteral("MM\r\nMM");
    // "MM\r\nMM" is two characters wide and two lines high, so halving gives one cell; both sides
    // stay at least 1 pixel.
    cellWidth_ = std::max(1, measure.textWidth(probe) / 2);
    cellHeight_ = std::clamp(measure.textHeight(probe) / 2, 1, BmpWriter::kMaxSurfaceSide);
    font_ = measure.font();
    ascent_ = QFontMetrics(font_).ascent();
    const std::int64_t width =
        std::clamp<std::int64_t>(std::int64_t{cellWidth_} * rows_.columns(), 1, BmpWriter::kMaxSurfaceSide);
    strip_ = QImage(static_cast<int>(width), cellHeight_, QImage::Format_RGB32);
    // Room for cellHeight lines at the BMP stride.
    rowData_.resize(static_cast<qsizetype>(clsBMPJoin::stride(width) * cellHeight_));
}

bool ShapeBmpWriter::open(QFileDevice &)
{
    const std::int64_t height = std::int64_t{cellHeight_} * rows_.rows();
    if (png_) {
        opened_ = pngFile_.open(request().OutputPath, request().OutputDescriptor, strip_.width(), height);
        return opened_;
    }
    // The BMP header takes a 32-bit height, so taller pictures fail to open.
    if (height > INT32_MAX)
        return false;
    opened_ = join_.WriteBMPHeadInformation(request().OutputPath, strip_.width(), static_cast<std::int32_t>(height));
    return opened_;
}

void ShapeBmpWriter::paintSymbol(QPainter &painter, const ShapeChoice &cell, int left)
{
    const SymbolMask &mask = rows_.mask(cell);
    const QColor ink = QColor::fromRgb(cell.ink);
    // Non-geometric masks are a font glyph, drawn with its baseline at ascent_.
    if (!mask.geometric) {
        painter.setPen(ink);
        painter.drawText(left, ascent_, QString(QChar(static_cast<char16_t>(mask.code))));
        return;
    }
    // Each sample of the mask covers its share of the cell, edges rounded
    // so that neighbouring samples meet without gaps.
    for (int y = 0; y < ShapeCell::kRows; ++y) {
        // Integer edges: a height of 10 split into 3 rows gives 0, 3, 6, 10, so each sample's
        // bottom is the next one's top.
        const int top = y * cellHeight_ / ShapeCell::kRows;
        const int bottom = (y + 1) * cellHeight_ / ShapeCell::kRows;
        for (int x = 0; x < ShapeCell::kColumns; ++x)
            if (mask.test(x, y)) {
                const int x0 = left + x * cellWidth_ / ShapeCell::kColumns;
                const int x1 = left + (x + 1) * cellWidth_ / ShapeCell::kColumns;
                painter.fillRect(x0, top, x1 - x0, bottom - top, ink);
            }
    }
}

void ShapeBmpWriter::drawRow()
{
    // BMP pass y draws grid row rows - 1 - y: the file is stored bottom-up.
    const int row = png_ ? pass_ : rows_.rows() - 1 - pass_;
    // pass_ counts drawn rows, so each call draws the next row in file order.
    ++pass_;
    const std::vector<ShapeChoice> &cells = rows_.row(row);
    {
        QPainter painter(&strip_);
        painter.setFont(font_);
        for (int x = 0; x < rows_.columns(); ++x) {
            const int left = x * cellWidth_;
            if (left >= strip_.width())
                break;
            const ShapeChoice &cell = cells[static_cast<std::size_t>(x)];
            // Paper fills the whole cell first; ink is drawn only when the mask inks some sample.
            painter.fillRect(left, 0, cellWidth_, cellHeight_, QColor::fromRgb(cell.paper));
            if (rows_.mask(cell).ink() > 0)
                paintSymbol(painter, cell, left);
        }
    }
    copyStrip();
    if (png_)
        writePngRow();
    else
        join_.WriteBMPMapData(rowData_);
}

void ShapeBmpWriter::copyStrip()
{
    // 24-bit, bottom-up, rows padded to the stride.
    const auto stride = static_cast<qsizetype>(clsBMPJoin::stride(strip_.width()));
    for (int y = 0; y < cellHeight_; ++y) {
        // Lines are taken from the bottom of the strip up, so rowData_ holds them bottom-up, as
        // BMP stores them.
        const auto *line = reinterpret_cast<const QRgb *>(strip_.constScanLine(cellHeight_ - 1 - y));
        auto *to = reinterpret_cast<unsigned char *>(rowData_.data()) + y * stride;
        int x = 0;
        for (; x < strip_.width(); ++x) {
            *to++ = static_cast<unsigned char>(qBlue(line[x]));
            *to++ = static_cast<unsigned char>(qGreen(line[x]));
            *to++ = static_cast<unsigned char>(qRed(line[x]));
        }
        // Bytes between the pixels and the stride are written as zero.
        for (qsizetype pad = x * 3; pad < stride; ++pad)
            *to++ = 0;
    }
}

void ShapeBmpWriter::drawBlankPngRow()
{
    copyStrip();
    writePngRow();
}

void ShapeBmpWriter::writePngRow()
{
    const auto stride = clsBMPJoin::stride(strip_.width());
    const auto *data = reinterpret_cast<const std::uint8_t *>(rowData_.constData());
    lines_.resize(static_cast<std::size_t>(cellHeight_));
    for (int i = 0; i < cellHeight_; ++i)
        lines_[static_cast<std::size_t>(i)] = data + stride * (cellHeight_ - 1 - i);
    pngFile_.writeLines(lines_.data(), cellHeight_);
}

void ShapeBmpWriter::finish(int rowsDone)
{
    if (!opened_)
        return;
    if (png_) {
        // The header gave the full height: after a stop the rows not
        // converted are the page colour, so the file stays a picture.
        if (rowsDone < rows_.rows()) {
            // The strip is filled once with the page colour, and every blank row reuses it.
            strip_.fill(QColor::fromRgb(static_cast<QRgb>(request().BackColor.toRgb())));
            for (int row = rowsDone; row < rows_.rows() && !pngFile_.failed(); ++row)
                drawBlankPngRow();
        }
        return;
    }
    // A stopped picture says how many rows it really has.
    if (rowsDone < rows_.rows())
        join_.RewriteBMPHeight(static_cast<std::int32_t>(std::int64_t{cellHeight_} * rowsDone));
    join_.WriteBMPEnd();
    // Cleared so close does not end the file a second time.
    opened_ = false;
}

bool ShapeBmpWriter::close()
{
    if (png_) {
        const bool wasOpen = opened_;
        opened_ = false;
        // A PNG that is already closed reports the writer's error state instead.
        return wasOpen ? pngFile_.close() : !pngFile_.failed();
    }
    if (opened_)
        join_.WriteBMPEnd();
    opened_ = false;
    return !join_.hadErrors();
}

QString ShapeBmpWriter::errorString() const { return png_ ? pngFile_.errorString() : join_.errorString(); }

} // namespace conversion
