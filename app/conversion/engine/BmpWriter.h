#pragma once

// The BMP branch: each picture row becomes one text row drawn on a hidden
// surface in the output font, read back bottom-up and appended to the file,
// from the picture's bottom row upwards.

#include "conversion/engine/ArtWriter.h"
#include "conversion/engine/GlyphPainter.h"
#include "conversion/engine/GrayLevelTable.h"
#include "conversion/engine/clsBMPJoin.h"

#include <platform/Surface.h>

#include <QByteArray>

#include <memory>

namespace conversion {

class BmpWriter : public ArtWriter {
public:
    // Neither dimension of the drawing surface goes beyond this.
    static constexpr int kMaxSurfaceSide = 16838;

    explicit BmpWriter(const WriterContext &context);
    ~BmpWriter() override;

    void prepare() override;
    bool open(QFileDevice &scratch) override;
    void grayPrelude() override;
    bool bottomUp() const override { return true; }
    void grayRow(const QRgb *line) override;
    void colorRow(const QRgb *line) override;
    void finish(int rowsDone) override;
    bool close() override;
    bool failed() const override { return false; }
    QString errorString() const override;

    int cellWidth() const { return cellWidth_; }
    int cellHeight() const { return cellHeight_; }

private:
    void beginPass();
    void endPass();

    platform::Surface surface_;
    clsBMPJoin join_;
    std::unique_ptr<GlyphPainter> painter_;
    std::unique_ptr<GrayLevelTable> grayTable_;
    // The text row being drawn, already in the file's layout, and a blank
    // one in the background colour to start each row from.
    QByteArray rowData_;
    QByteArray blankRow_;
    int cellWidth_ = 0;
    int cellHeight_ = 0;
    std::int64_t bmpHeight_ = 0;
    bool opened_ = false;
    bool tooLarge_ = false;
};

} // namespace conversion
