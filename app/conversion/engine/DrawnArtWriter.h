#pragma once

// What the picture formats (BMP, PNG) share: each picture row becomes one
// text row drawn in the output font on a hidden surface, kept as the
// bottom-up 24-bit lines of a BMP file (blue, green, red, rows padded to a
// multiple of 4 bytes); the format takes each finished text row.

#include "conversion/engine/ArtWriter.h"
#include "conversion/engine/GlyphPainter.h"
#include "conversion/engine/GrayLevelTable.h"
#include "conversion/engine/ShapeMatcher.h"

#include <platform/Surface.h>

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QSize>

#include <cstdint>
#include <memory>
#include <vector>


namespace conversion {

class ShapeGlyphs;

// The pixel size of one half-width column as the picture formats draw it:
// the width and height of one "M" in the font (an empty name takes the
// font the mode falls back to).
QSize DrawnCellSize(const QString &fontName, double points, bool bold, bool italic, bool shapes);

class DrawnArtWriter : public ArtWriter {
public:
    // A text row is never taller than this.
    static constexpr int kMaxSurfaceSide = 16838;
    // Nor wider than a PNG reader takes (libpng's default limit); wider art
    // is refused, never cut.
    static constexpr std::int64_t kMaxPictureWidth = 1000000;

    explicit DrawnArtWriter(const WriterContext &context);
    ~DrawnArtWriter() override;

    void prepare() override;
    void grayPrelude() override;
    void grayRow(const QRgb *line) override;
    void colorRow(const QRgb *line) override;
    // Each cell painted in its paper colour, its symbol on top in its ink
    // (block elements and braille as exact rectangles, ASCII as glyphs).
    void shapeRow(const std::vector<ShapeChoice> &cells) override;

    int cellWidth() const { return cellWidth_; }
    int cellHeight() const { return cellHeight_; }

protected:
    // A text row is drawn: surface-height lines, the bottom one first,
    // stride() bytes each.
    virtual void writeTextRow(const QByteArray &bottomUpLines) = 0;
    // A shape row is drawn: one strip of Format_RGB32 lines, top down.
    virtual void writeStrip(const QImage &strip);

    // Once the custom text has passed: the surface, sized for cells of one
    // or two columns (a full-width character never gets a cell of one),
    // and the gray-level table. False (with sizeError()) when the art is
    // too wide for a picture.
    bool prepareCells();
    QString sizeError() const { return sizeError_; }
    int pictureWidth() const { return surface_.width(); }
    // The cells of the last colour row, as drawn.
    const std::vector<CellPick> &rowPicks() const { return rowPicks_; }
    const GrayLevelTable &grayTable() const { return *grayTable_; }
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
    void paintSymbol(const ShapeChoice &cell, int left);
    // The shape strip as the file's bottom-up 24-bit lines.
    void copyStrip();

    platform::Surface surface_;
    std::unique_ptr<GlyphPainter> painter_;
    std::unique_ptr<GrayLevelTable> grayTable_;
    // The text row being drawn, already in the file's layout, and a blank
    // one in the background colour to start each row from.
    QByteArray rowData_;
    std::vector<CellPick> rowPicks_;
    QByteArray blankRow_;
    int cellWidth_ = 0;
    int cellHeight_ = 0;
    // From one cell's left edge to the next.
    int cellStep_ = 0;
    std::int64_t pictureHeight_ = 0;
    QString sizeError_;
    // Shapes are painted on a strip of one text row.
    QImage strip_;
    QFont shapeFont_;
    int ascent_ = 0;
    std::unique_ptr<ShapeGlyphs> shapeGlyphs_;
};

} // namespace conversion
