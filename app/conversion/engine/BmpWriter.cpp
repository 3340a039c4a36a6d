#include "conversion/engine/BmpWriter.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace conversion {

namespace {
const QString kCellProbe = QStringLiteral("MM\r\nMM");
}

BmpWriter::BmpWriter(const WriterContext &context) : ArtWriter(context)
{
}

BmpWriter::~BmpWriter() = default;

void BmpWriter::prepare()
{
    surface_.clear();
    surface_.setBackColor(request().BackColor.toBgr());
    const QString &name = settings().FontName;
    surface_.setFont(name.isEmpty() ? QStringLiteral("System") : name, request().FontSize.trimmed().toDouble(),
                     request().Bold, request().Italic);
    // The width and height of one "M", measured on two lines of two.
    cellWidth_ = surface_.textWidth(kCellProbe) / 2;
    cellHeight_ = surface_.textHeight(kCellProbe) / 2;
    const std::int64_t cells = static_cast<std::int64_t>(context().width) * (settings().DoubleWidth ? 2 : 1);
    const auto width = static_cast<int>(std::clamp<std::int64_t>(cellWidth_ * cells, 1, kMaxSurfaceSide));
    const int height = std::clamp(cellHeight_, 1, kMaxSurfaceSide);
    surface_.resize(width, height);
    surface_.clear();
    bmpHeight_ = static_cast<std::int64_t>(height) * context().height;
    painter_ = std::make_unique<GlyphPainter>(surface_);
    // The cleared surface read back is the blank row: background pixels and
    // zero padding.
    join_.GetImageMapData(surface_, blankRow_);
}

bool BmpWriter::open(QFileDevice &)
{
    if (settings().GrayMode)
        grayTable_ = std::make_unique<GrayLevelTable>(context().tesslo, settings().GrayChars, false,
                                                      &TextEscapes::appendTxt);
    if (bmpHeight_ > std::numeric_limits<std::int32_t>::max()) {
        tooLarge_ = true;
        return false;
    }
    opened_ = join_.WriteBMPHeadInformation(request().OutputPath, surface_.width(),
                                            static_cast<std::int32_t>(bmpHeight_));
    tooLarge_ = !opened_ && clsBMPJoin::stride(surface_.width()) * bmpHeight_ >
                                std::numeric_limits<std::uint32_t>::max();
    return opened_;
}

void BmpWriter::grayPrelude()
{
    surface_.setForeColor(request().CharColor.toBgr());
}

void BmpWriter::grayRow(const QRgb *line)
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

void BmpWriter::colorRow(const QRgb *line)
{
    CellTextSource &cells = context().cells;
    const QStringView chars = cells.chars();
    const int width = context().width;
    const int step = settings().DoubleWidth ? cellWidth_ * 2 : cellWidth_;
    const int limit = surface_.width();
    CellPick pick;
    beginPass();
    for (int x = 0; x < width; ++x) {
        // Every cell is taken, drawn or not, so the custom-text cursor moves
        // as in the text formats.
        cells.next(pick);
        const std::int64_t left = static_cast<std::int64_t>(step) * x;
        if (left >= limit || pick.count == 0)
            continue;
        QChar text[2];
        for (int i = 0; i < pick.count; ++i)
            text[i] = chars[pick.index[i]];
        painter_->draw(static_cast<int>(left), QStringView(text, pick.count), platform::Surface::toColor(line[x]));
    }
    endPass();
}

void BmpWriter::beginPass()
{
    rowData_.resize(blankRow_.size());
    std::memcpy(rowData_.data(), blankRow_.constData(), static_cast<std::size_t>(blankRow_.size()));
    painter_->beginRow(rowData_.data(), static_cast<qsizetype>(clsBMPJoin::stride(surface_.width())));
}

void BmpWriter::endPass()
{
    painter_->endRow();
    // The row was drawn straight into the file's layout, which is what
    // GetImageMapData would read back from a drawn surface.
    join_.WriteBMPMapData(rowData_);
}

void BmpWriter::finish(int rowsDone)
{
    if (rowsDone < context().height)
        join_.RewriteBMPHeight(static_cast<std::int32_t>(static_cast<std::int64_t>(surface_.height()) * rowsDone));
    join_.WriteBMPEnd();
    surface_.clear();
    surface_.resize(1, 1);
}

bool BmpWriter::close()
{
    join_.WriteBMPEnd();
    return opened_ && !join_.hadErrors();
}

QString BmpWriter::errorString() const
{
    if (tooLarge_)
        return QStringLiteral("the picture is too large for a BMP file");
    return join_.errorString();
}

} // namespace conversion
