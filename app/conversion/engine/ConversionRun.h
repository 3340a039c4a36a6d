#pragma once

// One conversion, from the size check to closing the files: the steps of
// ConvertPicture, each a method of its own. The run owns its state (the
// custom-text cursor among it); it asks nothing of the user but through
// the host's confirmStop, and reports how it ended in its result.

#include "conversion/engine/ArtWriter.h"
#include "conversion/engine/CellTextSource.h"
#include "conversion/engine/CellTextState.h"
#include "conversion/engine/ConversionRequest.h"
#include "conversion/engine/ConversionResult.h"
#include "common/RunHost.h"
#include "conversion/engine/ScratchFile.h"
#include "conversion/engine/ShapeRows.h"

#include <memory>
#include <optional>

namespace gmr {
class Tesslo;
}

namespace conversion {

class ConversionRun {
public:
    ConversionRun(const ConversionRequest &request, common::RunHost &host);
    ~ConversionRun();

    ConversionResult run();

    // What the writer needs that the request left open: a format that shows
    // no colour (grayOnly) takes the gray characters. The preview completes
    // its request the same way.
    static void completeRequest(ConversionRequest &request, bool grayOnly);
    // The custom text's check at the start of a run: loads the text and
    // uses up one cell like any other call; false when it is blank.
    static bool checkCellText(const ConversionRequest &request, CellTextState &state, CellTextSource &cells);

private:
    bool takeSize();
    std::unique_ptr<ArtWriter> makeWriter(const WriterContext &context) const;
    // "" when the output (and, for RTF, the scratch file) is open, else why not.
    QString openFiles();
    void startProgress();
    void advanceProgress(int row);
    bool stopConfirmed();
    // The rows; false when a write failed on the way.
    bool convertRows();
    void endProgress();
    ConversionResult closeFiles();
    ConversionResult failure(const QString &detail);
    // Gives the finished file its place (or drops the unfinished one).
    bool placeOutput(bool complete);
    ConversionResult ended(ConversionResult result) const;

    // The request as the run completes it; OutputPath is where the writer
    // writes (a temporary file beside the target while it is staged).
    ConversionRequest request_;
    const ConversionSettings &settings_;
    QString target_;
    QString staged_;
    common::RunHost &host_;
    CellTextState state_;
    gmr::Tesslo &tesslo_;
    CellTextSource cells_;
    ScratchFile scratch_;
    std::optional<WriterContext> context_;
    std::unique_ptr<ShapeRows> shapes_;
    std::unique_ptr<ArtWriter> writer_;
    int width_ = 0;
    int height_ = 0;
    int rowsDone_ = 0;
    int lastPercent_ = -1;
    bool stopped_ = false;
};

} // namespace conversion
