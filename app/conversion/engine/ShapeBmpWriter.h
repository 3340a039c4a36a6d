#pragma once

// The BMP picture of the shape mode: each cell painted in its paper colour,
// its symbol on top in its ink colour (block elements and braille as exact
// rectangles, ASCII as glyphs of the output font), one row of cells at a
// time, from the bottom row upwards.

#include "conversion/engine/ArtWriter.h"
#include "conversion/engine/ShapeRows.h"
#include "conversion/engine/clsBMPJoin.h"

#include <QByteArray>
#include <QImage>

namespace conversion {

class ShapeBmpWriter : public ArtWriter {
public:
    explicit ShapeBmpWriter(const WriterContext &context);
    ~ShapeBmpWriter() override;

    void prepare() override;
    bool open(QFileDevice &scratch) override;
    bool bottomUp() const override { return true; }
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
    void paintSymbol(QPainter &painter, const ShapeChoice &cell, int left);

    ShapeRows rows_;
    clsBMPJoin join_;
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
