#pragma once

// What the picture formats (BMP, PNG) share: each picture row becomes one
// text row drawn in the output font on a hidden surface, kept as the
// bottom-up 24-bit lines of a BMP file (blue, green, red, rows padded to a
// multiple of 4 bytes); the format takes each finished text row.

#include "conversion/engine/ArtWriter.h"
#include "conversion/engine/GlyphPainter.h"
#include "conversion/engine/GrayLevelTable.h"

#include <platform/Surface.h>

#include <QByteArray>

#include <cstdint>
#include <memory>

namespace conversion {

class DrawnArtWriter : public ArtWriter {
public:
    // Neither dimension of the drawing surface goes beyond this.
    static constexpr int kMaxSurfaceSide = 16838;

    explicit DrawnArtWriter(const WriterContext &context);
    ~DrawnArtWriter() override;

    void prepare() override;
    void grayPrelude() override;
    void grayRow(const QRgb *line) override;
    void colorRow(const QRgb *line) override;

    int cellWidth() const { return cellWidth_; }
    int cellHeight() const { return cellHeight_; }

protected:
    // A text row is drawn: surface-height lines, the bottom one first,
    // stride() bytes each.
    virtual void writeTextRow(const QByteArray &bottomUpLines) = 0;

    // Once the custom text has passed: the surface, sized for cells of one
    // or two columns (a full-width character never gets a cell of one),
    // and the gray-level table.
    void prepareCells();
    int pictureWidth() const { return surface_.width(); }
    // In pixels: the text row's height times the picture's rows.
    std::int64_t pictureHeight() const { return pictureHeight_; }
    std::int64_t stride() const;
    // A text row of background pixels and zero padding.
    const QByteArray &blankRow() const { return blankRow_; }
    // The surface goes back to 1 × 1 pixel once the rows are done.
    void releaseSurface();

private:
    void sizeSurface();
    void beginPass();
    void endPass();

    platform::Surface surface_;
    std::unique_ptr<GlyphPainter> painter_;
    std::unique_ptr<GrayLevelTable> grayTable_;
    // The text row being drawn, already in the file's layout, and a blank
    // one in the background colour to start each row from.
    QByteArray rowData_;
    QByteArray blankRow_;
    int cellWidth_ = 0;
    int cellHeight_ = 0;
    // From one cell's left edge to the next.
    int cellStep_ = 0;
    std::int64_t pictureHeight_ = 0;
};

} // namespace conversion
