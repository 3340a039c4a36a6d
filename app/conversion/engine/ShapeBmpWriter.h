#pragma once

// The BMP picture of the shape mode: each cell painted in its paper colour,
// its symbol on top in its ink colour (block elements and braille as exact
// rectangles, ASCII as glyphs of the output font), one row of cells at a
// time, from the bottom row upwards.

#include "conversion/engine/ArtWriter.h"
#include "conversion/engine/ShapeRows.h"
#include "conversion/engine/PngRowFile.h"
#include "conversion/engine/clsBMPJoin.h"

#include <QByteArray>
#include <QImage>

#include <cstdint>
#include <vector>

namespace conversion {

class ShapeBmpWriter : public ArtWriter {
public:
    explicit ShapeBmpWriter(const WriterContext &context);
    ~ShapeBmpWriter() override;

    void prepare() override;
    bool open(QFileDevice &scratch) override;
    // BMP is stored from the bottom row up, PNG from the top.
    bool bottomUp() const override { return !png_; }
    void grayRow(const QRgb *) override { drawRow(); }
    void colorRow(const QRgb *) override { drawRow(); }
    void finish(int rowsDone) override;
    bool close() override;
    bool failed() const override { return false; }
    QString errorString() const override;

    int cellWidth() const { return cellWidth_; }
    int cellHeight() const { return cellHeight_; }

private:
    void drawRow();
    // The strip as 24-bit lines, bottom-up, padded to the stride.
    void copyStrip();
    void writePngRow();
    void drawBlankPngRow();
    void paintSymbol(QPainter &painter, const ShapeChoice &cell, int left);

    ShapeRows rows_;
    clsBMPJoin join_;
    PngRowFile pngFile_;
    std::vector<const std::uint8_t *> lines_;
    bool png_ = false;
    QFont font_;
    QImage strip_;
    QByteArray rowData_;
    int cellWidth_ = 0;
    int cellHeight_ = 0;
    int ascent_ = 0;
    int pass_ = 0;
    bool opened_ = false;
};

} // namespace conversion
