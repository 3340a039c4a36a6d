#include "conversion/engine/PngWriter.h"

namespace conversion {

PngWriter::PngWriter(const WriterContext &context) : DrawnArtWriter(context) {}

PngWriter::~PngWriter() = default;

bool PngWriter::open(QFileDevice &)
{
    if (!prepareCells())
        return false;
    if (!settings().GrayMode && context().cells.isUserMode())
        learnRowStarts();
    return file_.open(request().OutputPath, request().OutputDescriptor, pictureWidth(), pictureHeight());
}

void PngWriter::learnRowStarts()
{
    // Each cell moves the cursor by what the text holds there, never by the
    // picture, so a dry run over the cells finds every row's start.
    CellTextSource &cells = context().cells;
    const std::int64_t start = cells.cursor();
    rowStarts_.resize(static_cast<std::size_t>(context().height));
    CellPick pick;
    for (int row = context().height - 1; row >= 0; --row) {
        rowStarts_[static_cast<std::size_t>(row)] = cells.cursor();
        for (int x = 0; x < context().width; ++x)
            cells.next(pick);
    }
    endCursor_ = cells.cursor();
    cells.setCursor(start);
}

void PngWriter::colorRow(const QRgb *line)
{
    if (!rowStarts_.empty())
        context().cells.setCursor(rowStarts_[static_cast<std::size_t>(rowsDrawn_)]);
    ++rowsDrawn_;
    DrawnArtWriter::colorRow(line);
}

void PngWriter::writeTextRow(const QByteArray &bottomUpLines)
{
    const std::int64_t rowBytes = stride();
    const auto count = static_cast<int>(bottomUpLines.size() / rowBytes);
    lines_.resize(static_cast<std::size_t>(count));
    const auto *data = reinterpret_cast<const std::uint8_t *>(bottomUpLines.constData());
    for (int i = 0; i < count; ++i)
        lines_[static_cast<std::size_t>(i)] = data + rowBytes * (count - 1 - i);
    file_.writeLines(lines_.data(), count);
}

void PngWriter::finish(int rowsDone)
{
    // The next conversion goes on where the whole picture would have left
    // the custom text.
    if (!rowStarts_.empty())
        context().cells.setCursor(endCursor_);
    // The header gave the full height before the first row: after a stop
    // the rows not converted are left blank, so the file stays a picture.
    for (int row = rowsDone; row < context().height && !file_.failed(); ++row)
        writeTextRow(blankRow());
    releaseSurface();
}

bool PngWriter::close() { return file_.close(); }

} // namespace conversion
