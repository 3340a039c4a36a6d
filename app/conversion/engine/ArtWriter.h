#pragma once

// One output format of the conversion pass: the pass calls these hooks at
// its numbered points and hands over each picture row; the writer does the
// per-cell work of its format.

#include "conversion/engine/CellTextSource.h"
#include "conversion/engine/ConversionRequest.h"
#include "conversion/engine/ConversionResult.h"
#include "conversion/engine/ConversionSettings.h"
#include "conversion/engine/ShapeMatcher.h"

#include <QFileDevice>
#include <QRgb>
#include <QString>

namespace gmr {
class Tesslo;
}

namespace conversion {

class ShapeRows;

struct WriterContext {
    const ConversionRequest &request;
    const ConversionSettings &settings;
    gmr::Tesslo &tesslo;
    CellTextSource &cells;
    int width;
    int height;
    // The colour of cell (0, 0), where every colour run starts.
    QRgb firstColor;
    // The shape mode's cells (symbol, ink, paper); nullptr in the other modes.
    ShapeRows *shapes = nullptr;
};

class ArtWriter {
public:
    explicit ArtWriter(const WriterContext &context);
    virtual ~ArtWriter();
    ArtWriter(const ArtWriter &) = delete;
    ArtWriter &operator=(const ArtWriter &) = delete;

    // Format preparation, before the custom text is checked.
    virtual void prepare() {}
    // Opens the output once the custom text has passed; false when it
    // cannot be created. The scratch file is open for writing.
    virtual bool open(QFileDevice &scratch) = 0;
    virtual void writeHead() {}
    // Gray-chars mode only, before the first row.
    virtual void grayPrelude() {}
    // True when pass y reads picture row height - 1 - y.
    virtual bool bottomUp() const { return false; }
    // One picture row of `width` pixels (0xAARRGGBB, alpha ignored).
    virtual void grayRow(const QRgb *line) = 0;
    virtual void colorRow(const QRgb *line) = 0;
    // One row of shape cells (in gray mode their colours are the fixed ones).
    virtual void shapeRow(const std::vector<ShapeChoice> &cells) = 0;
    // After the rows, also after a stop. `rowsDone` passes were converted.
    virtual void finish(int rowsDone) = 0;
    // Closes the output; false when anything failed to reach it.
    virtual bool close() = 0;
    // A write failed and the conversion must end now.
    virtual bool failed() const = 0;
    virtual QString errorString() const = 0;
    // What the user is told when this format's output failed.
    virtual ConversionResult::Notice failureNotice() const { return ConversionResult::Notice::ConvertingFailed; }
    // The format's needs, which the run satisfies before it starts.
    virtual bool needsScratchFile() const { return false; }
    virtual bool grayOnly() const { return false; }

protected:
    // What the characters are shown on: the page colour, or white paper for
    // the formats that have no page colour.
    virtual platform::Colour backgroundColor() const { return request().BackColor; }
    // The gray set in the order the character colour needs on that
    // background: reversed for light characters on a dark background.
    QString grayChars() const;

    const WriterContext &context() const { return context_; }
    const ConversionRequest &request() const { return context_.request; }
    const ConversionSettings &settings() const { return context_.settings; }

private:
    // The run's own, which outlives the writer (its shapes are set once the
    // request is complete).
    const WriterContext &context_;
};

} // namespace conversion
