#include "conversion/engine/ArtPreview.h"

#include "conversion/engine/CellTextSource.h"
#include "conversion/engine/CellTextState.h"
#include "conversion/engine/ConversionRun.h"
#include "conversion/engine/DrawnArtWriter.h"
#include "conversion/engine/PreviewText.h"
#include "conversion/engine/ShapeGridCache.h"
#include "conversion/engine/ShapeRows.h"

#include <gmr/Create.h>
#include <gmr/Tesslo.h>

#include <QFile>

#include <cstring>
#include <memory>

namespace conversion {

namespace {

// The picture writers' row drawing, its text rows put into one picture in
// place of a file.
class PreviewDrawing : public DrawnArtWriter {
public:
    explicit PreviewDrawing(const WriterContext &context) : DrawnArtWriter(context) {}

    bool open(QFileDevice &) override
    {
        if (!prepareCells())
            return false;
        // A picture beyond this would only exhaust memory.
        constexpr std::int64_t kMaxPixels = std::int64_t{1} << 28;
        if (pictureHeight() * pictureWidth() > kMaxPixels)
            return false;
        picture_ = QImage(pictureWidth(), static_cast<int>(pictureHeight()), QImage::Format_RGB32);
        return !picture_.isNull();
    }
    void finish(int) override { releaseSurface(); }
    bool close() override { return true; }
    bool failed() const override { return false; }
    QString errorString() const override { return QString(); }

    // The shape rows' strips go into the picture as they are.
    void writeStrip(const QImage &strip) override
    {
        const int lines = strip.height();
        const auto bytes = static_cast<std::size_t>(strip.width()) * sizeof(QRgb);
        for (int y = 0; y < lines; ++y)
            std::memcpy(picture_.scanLine(row_ * lines + y), strip.constScanLine(y), bytes);
    }

    // The picture row the next pass draws.
    void setRow(int row) { row_ = row; }
    QImage takePicture() { return std::move(picture_); }

    using DrawnArtWriter::grayTable;
    using DrawnArtWriter::rowPicks;

protected:
    void writeTextRow(const QByteArray &bottomUpLines) override
    {
        const auto rowBytes = static_cast<qsizetype>(stride());
        const int lines = static_cast<int>(bottomUpLines.size() / rowBytes);
        const int width = picture_.width();
        for (int i = 0; i < lines; ++i) {
            const auto *from = reinterpret_cast<const std::uint8_t *>(bottomUpLines.constData()) + rowBytes * i;
            auto *to = reinterpret_cast<QRgb *>(picture_.scanLine(row_ * lines + lines - 1 - i));
            for (int x = 0; x < width; ++x, from += 3)
                to[x] = qRgb(from[2], from[1], from[0]);
        }
    }

private:
    QImage picture_;
    int row_ = 0;
};

// The formats that have no page colour show their characters on white.
bool onWhitePaper(ArtFormat format) { return format == ArtFormat::Rtf || format == ArtFormat::Txt; }

// The rows of shape cells a preview draws: the cells the grid cache kept
// for the same grid and matching, or those the run's shape rows match,
// gathered for the cache and handed to it once the preview is whole.
class PreviewShapeCells {
public:
    // `grid` is nullptr when the grid is not kept.
    PreviewShapeCells(ShapeRows &shapes, ShapeGridCache *grid, const ConversionRequest &request)
        : shapes_(shapes), grid_(grid), matching_(ShapeGridCache::matchingOf(request)),
          known_(grid ? grid->cells(matching_) : nullptr), columns_(static_cast<std::size_t>(shapes.columns()))
    {
        if (grid_ && !known_)
            gathered_.resize(columns_ * static_cast<std::size_t>(shapes.rows()));
    }

    const std::vector<ShapeChoice> &row(int row)
    {
        const auto first = static_cast<std::ptrdiff_t>(columns_ * static_cast<std::size_t>(row));
        if (known_) {
            knownRow_.assign(known_->begin() + first, known_->begin() + first + static_cast<std::ptrdiff_t>(columns_));
            return knownRow_;
        }
        const std::vector<ShapeChoice> &matched = shapes_.row(row);
        if (!gathered_.empty())
            std::copy(matched.begin(), matched.end(), gathered_.begin() + first);
        return matched;
    }

    // Every row was asked for.
    void keep()
    {
        if (!gathered_.empty())
            grid_->keepCells(matching_, std::move(gathered_));
    }

private:
    ShapeRows &shapes_;
    ShapeGridCache *grid_;
    ShapeGridCache::Matching matching_;
    const std::vector<ShapeChoice> *known_;
    std::size_t columns_;
    std::vector<ShapeChoice> gathered_;
    std::vector<ShapeChoice> knownRow_;
};

} // namespace

double PreviewPoints(const ConversionRequest &request)
{
    const QString size = request.FontSize.trimmed();
    if (request.Settings.OutputFormat != ArtFormat::Html)
        return size.toDouble();
    // A browser's default text is 16 px (12 pt); HTML font sizes step down
    // from it as browsers draw them.
    if (!request.CssSize)
        return size == u"-2" ? 7.5 : size == u"-1" ? 10.0 : 12.0;
    const auto number = [&size](int suffix) { return size.left(size.size() - suffix).toDouble(); };
    if (size.endsWith(u'%'))
        return 12.0 * number(1) / 100.0;
    if (size.endsWith(u"px"))
        return number(2) * 0.75;
    if (size.endsWith(u"pt"))
        return number(2);
    return size.toDouble();
}

std::optional<ArtPreview> MakeArtPreview(const ConversionRequest &original, const gmr::StopRequest *stop,
                                         ShapeGridCache *grid)
{
    const auto stopped = [stop] { return stop != nullptr && stop->requested(); };
    if (original.Picture == nullptr || original.Picture->image().isNull() || stopped())
        return std::nullopt;
    ConversionRequest request = original;
    ConversionSettings &settings = request.Settings;
    const ArtFormat format = settings.OutputFormat;
    // As a run completes it (plain text is gray).
    ConversionRun::completeRequest(request, format == ArtFormat::Txt);
    platform::Surface converted;
    if (request.Picture->image().format() != QImage::Format_RGB32) {
        converted.setImage(request.Picture->image().convertToFormat(QImage::Format_RGB32));
        request.Picture = &converted;
    }
    const QImage &image = request.Picture->image();
    const int width = image.width();
    const int height = image.height();
    if (width <= 0 || height <= 0)
        return std::nullopt;
    if (onWhitePaper(format))
        request.BackColor = platform::kWhite;
    const double points = request.FontPoints > 0 ? request.FontPoints : PreviewPoints(request);
    request.FontPoints = points > 0 ? points : 9.0;

    CellTextState state;
    state.CustomCursor = request.CustomCursor;
    CellTextSource cells(state, request.CustomText, settings.DoubleWidth);
    if (!ConversionRun::checkCellText(request, state, cells))
        return std::nullopt;

    WriterContext context{request, settings, gmr::shared<gmr::Tesslo>(), cells, width, height, image.pixel(0, 0)};
    std::unique_ptr<ShapeRows> shapes;
    std::optional<PreviewShapeCells> shapeCells;
    platform::Surface sampled;
    if (request.CharMode == CharMode::Shape) {
        const int columns = width * (settings.DoubleWidth ? 2 : 1);
        ShapeGridCache *kept = grid != nullptr && ShapeGridCache::keeps(columns, height) ? grid : nullptr;
        if (kept) {
            const platform::Surface *source = request.ShapeSource ? request.ShapeSource : request.Picture;
            sampled.setImage(kept->samples(source->image(), columns, height));
            request.ShapeSource = &sampled;
        }
        shapes = std::make_unique<ShapeRows>(context);
        context.shapes = shapes.get();
        shapeCells.emplace(*shapes, kept, request);
    }
    PreviewDrawing drawing(context);
    drawing.prepare();
    QFile none;
    if (!drawing.open(none))
        return std::nullopt;
    if (settings.GrayMode)
        drawing.grayPrelude();

    PreviewText text(request, width, height);
    // The picture formats take their rows from the bottom up, as the files
    // are stored: the custom text runs through them in that order.
    const bool bottomUp = format == ArtFormat::Bmp || format == ArtFormat::Png;
    for (int pass = 0; pass < height; ++pass) {
        if (stopped())
            return std::nullopt;
        const int row = bottomUp ? height - 1 - pass : pass;
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(row));
        drawing.setRow(row);
        if (shapes) {
            const std::vector<ShapeChoice> &choices = shapeCells->row(row);
            drawing.shapeRow(choices);
            text.shapeRow(row, choices, *shapes);
        } else if (settings.GrayMode) {
            drawing.grayRow(line);
            text.grayRow(row, line, drawing.grayTable());
        } else {
            drawing.colorRow(line);
            text.colorRow(row, line, drawing.rowPicks(), cells.chars());
        }
    }
    drawing.finish(height);
    if (shapeCells)
        shapeCells->keep();

    ArtPreview preview;
    preview.picture = drawing.takePicture();
    preview.plainText = text.plainText();
    preview.html = text.html();
    preview.cells = shapes ? shapes->columns() : width;
    preview.rows = height;
    return preview;
}

} // namespace conversion
