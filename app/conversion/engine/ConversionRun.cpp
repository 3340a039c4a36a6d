/*
 * Drives one conversion from the picture's size check to the finished file, calling the chosen
 * ArtWriter in a fixed order: prepare, the custom-text check, openFiles, writeHead, the optional
 * gray prelude, one call per row, finish, then closeFiles. The request is copied and completed in
 * place. The writer, the optional ShapeRows and the CellTextSource all read it through one
 * WriterContext, built once the size is known. Every exit goes through ended, so the custom-text
 * cursor reaches the result whatever the outcome. Every failure goes through failure, which closes
 * the writer, removes the scratch file and drops any staged output.
 */
#include "conversion/engine/ConversionRun.h"

#include "conversion/engine/AnsiWriter.h"
#include "conversion/engine/BmpWriter.h"
#include "conversion/engine/ConversionDefaults.h"
#include "conversion/engine/HtmlWriter.h"
#include "conversion/engine/PngWriter.h"
#include "conversion/engine/RtfWriter.h"
#include "conversion/engine/TxtWriter.h"
#include "common/modTools.h"

#include <gmr/Create.h>
#include <gmr/Error.h>
#include <gmr/Tesslo.h>

#include <platform/AtomicFile.h>
#include <platform/Paths.h>

#include <QCoreApplication>

#include <cmath>
#include <new>
#include <utility>

namespace conversion {

// settings_ and cells_ refer into request_, the run's own copy, not the caller's request, so
// completeRequest's changes are what they see. This depends on request_ being declared before
// settings_, state_ and cells_.
ConversionRun::ConversionRun(const ConversionRequest &request, common::RunHost &host)
    : request_(request), settings_(request_.Settings), target_(request.OutputPath), host_(host),
      tesslo_(gmr::shared<gmr::Tesslo>()), cells_(state_, request_.CustomText, request.Settings.DoubleWidth)
{
    // Starting from the previous run's cursor makes the custom text run on across conversions
    // instead of beginning again at its first character.
    state_.CustomCursor = request.CustomCursor;
}

ConversionRun::~ConversionRun() = default;

ConversionResult ConversionRun::run()
{
    // A gmr::Error or std::bad_alloc thrown by any step, including the size check inside
    // convertRows, ends through failure, so a staged file is discarded rather than left
    // half-written.
    try {
        if (!takeSize())
            return failure(QStringLiteral("the picture has no pixels"));
        // Read only after takeSize has shown that the picture has pixels; the writers get this
        // first pixel through the context.
        const QRgb first = request_.Picture->image().pixel(0, 0);
        // context_ is optional because width_ and height_ are known only after takeSize; emplace
        // builds it in place, once per run.
        context_.emplace(WriterContext{request_, settings_, tesslo_, cells_, width_, height_, first});
        writer_ = makeWriter(*context_);
        if (!writer_)
            return failure(QStringLiteral("unknown output format"));
        // Done after makeWriter because grayOnly is the writer's answer; settings_ sees the
        // change, since it refers into request_.
        completeRequest(request_, writer_->grayOnly());
        if (request_.CharMode == CharMode::Shape) {
            // The run owns the ShapeRows and the context holds only a raw pointer to it, so it
            // lives as long as every writer call.
            shapes_ = std::make_unique<ShapeRows>(*context_);
            context_->shapes = shapes_.get();
        }
        // prepare and the custom-text check come before openFiles, so a blank custom text leaves
        // no output file behind.
        writer_->prepare();
        if (!checkCellText(request_, state_, cells_))
            return ended({ConversionResult::Outcome::BlankText, 0, QStringLiteral("the custom text is blank"),
                          ConversionResult::Notice::BlankText});
        if (const QString error = openFiles(); !error.isEmpty())
            return failure(error);
        writer_->writeHead();
        startProgress();
        if (settings_.GrayMode)
            writer_->grayPrelude();
        // endProgress runs whether or not the rows succeeded, so the status label and strip are
        // reset before a failure is reported.
        const bool rowsOk = convertRows();
        endProgress();
        if (!rowsOk)
            return failure(writer_->errorString());
        // finish gets the count of rows actually written, which is less than height_ when the user
        // stopped.
        writer_->finish(rowsDone_);
        return closeFiles();
    } catch (const gmr::Error &error) {
        return failure(error.description());
    } catch (const std::bad_alloc &) {
        return failure(QStringLiteral("out of memory"));
    }
}

bool ConversionRun::takeSize()
{
    // Only a 32-bit RGB image is accepted, because convertRows reads its scan lines as QRgb
    // arrays. A null surface, a null image or any other format counts as having no pixels.
    const platform::Surface *picture = request_.Picture;
    if (!picture || picture->image().isNull() || picture->image().format() != QImage::Format_RGB32)
        return false;
    width_ = picture->width();
    height_ = picture->height();
    return width_ > 0 && height_ > 0;
}

void ConversionRun::completeRequest(ConversionRequest &request, bool grayOnly)
{
    // HTML keeps its size as text (such as "-1" or "60%"). The other formats take points from
    // FontSize when none were given: " 9 " becomes 9.0, and text that is not a number becomes 0.
    if (request.FontPoints <= 0 && request.Settings.OutputFormat != ArtFormat::Html)
        request.FontPoints = request.FontSize.trimmed().toDouble();
    // Plain text has no colours: its characters are the gray ones, never
    // an empty file (the custom text is still checked, as in the window).
    // Shapes keep their symbols.
    if (grayOnly && !request.Settings.GrayMode && request.CharMode != CharMode::Shape)
        request.Settings.GrayMode = true;
    // An empty GrayChars falls back to the window's default set, so gray mode always has
    // characters to choose from.
    if (request.Settings.GrayMode && request.Settings.GrayChars.isEmpty())
        request.Settings.GrayChars = ConversionDefaults::grayChars();
}

std::unique_ptr<ArtWriter> ConversionRun::makeWriter(const WriterContext &context) const
{
    // The format is taken once: a change during the run applies to the next.
    switch (settings_.OutputFormat) {
    case ArtFormat::Html:
        return std::make_unique<HtmlWriter>(context);
    case ArtFormat::Rtf:
        return std::make_unique<RtfWriter>(context);
    case ArtFormat::Txt:
        return std::make_unique<TxtWriter>(context);
    case ArtFormat::Bmp:
        return std::make_unique<BmpWriter>(context);
    case ArtFormat::Ansi:
        // Terminal text, for the command-line tool.
        return std::make_unique<AnsiWriter>(context);
    case ArtFormat::Png:
        return std::make_unique<PngWriter>(context);
    }
    // Reached only for a value outside the listed formats; run reports the null writer as an
    // unknown format.
    return nullptr;
}

bool ConversionRun::checkCellText(const ConversionRequest &request, CellTextState &state, CellTextSource &cells)
{
    // Both flags are set afresh on every call. PairHalfWidth is true only in "user" mode, for a
    // custom text holding full-width characters.
    state.CustomTextFresh = true;
    state.PairHalfWidth = request.CharMode == CharMode::User && CellTextSource::pairsHalfWidth(request.CustomText);
    cells.setMode(request.CharMode);
    // This first call loads and checks the custom text, and moves the
    // cursor like any other call.
    CellPick pick;
    // The picked cell is discarded, but the cursor has already moved past it, and ended reports
    // that moved cursor.
    cells.next(pick);
    return state.CellTextOk;
}

QString ConversionRun::openFiles()
{
    // A file is written beside its target and takes its place only when
    // complete; a FIFO or device is written straight into.
    if (request_.StageOutput && request_.OutputDescriptor < 0 && platform::AtomicFile::replaceable(target_)) {
        staged_ = platform::AtomicFile::beginStaged(target_);
        if (staged_.isEmpty())
            return QStringLiteral("cannot create a file beside '%1'").arg(target_);
        // The writer takes its path from request_, so this swap sends every write to the staged
        // file.
        request_.OutputPath = staged_;
    }
    if (!writer_->open(scratch_.device()))
        return writer_->errorString();
    // Only RTF writes its body to a scratch file first; the other formats
    // need nothing of the per-user data folder.
    if (writer_->needsScratchFile() && !scratch_.create())
        return QStringLiteral("cannot create a scratch file in '%1': %2")
            .arg(platform::Paths::windowsDir(), scratch_.device().errorString());
    return QString();
}

bool ConversionRun::placeOutput(bool complete)
{
    if (staged_.isEmpty())
        return true;
    // exchange empties staged_ first, so a later call finds nothing to place or discard and
    // returns true.
    const QString staged = std::exchange(staged_, QString());
    if (!complete) {
        platform::AtomicFile::discardStaged(staged);
        return false;
    }
    return platform::AtomicFile::finishStaged(staged, target_);
}

void ConversionRun::startProgress()
{
    // The strip is painted only when the host has one; the command-line host may return none.
    if (platform::Surface *strip = host_.progressStrip())
        common::PaintProgressStart(*strip, host_.progressBackColor().toBgr(), height_, common::kConversionProgressStart,
                                   common::kProgressEnd);
}

void ConversionRun::advanceProgress(int row)
{
    if (platform::Surface *strip = host_.progressStrip())
        common::PaintProgressStep(*strip, static_cast<double>(row) / height_, common::kConversionProgressStart,
                                  common::kProgressEnd);
    // Rounded half up: row 1 of 3 gives 33.3, so 33; row 2 of 3 gives 66.7, so 67. The row is the
    // one about to be converted, so the label never reaches 100 here.
    const auto percent = static_cast<int>(std::floor(row * 100.0 / height_ + 0.5));
    // The label only changes when the number does. It is the window's
    // text, in the window's language; the tools install no translator.
    if (percent != lastPercent_) {
        lastPercent_ = percent;
        host_.setStatusText(QCoreApplication::translate("frmImgConv", "Converting:%1%").arg(percent));
    }
    host_.rowStarting(row, height_);
    host_.yield();
}

bool ConversionRun::stopConfirmed()
{
    // When the user does not confirm, the request is cleared so that the same press is not asked
    // about again on the next row.
    if (host_.confirmStop())
        return true;
    host_.stopRequest().clear();
    return false;
}

bool ConversionRun::convertRows()
{
    const QImage &image = request_.Picture->image();
    // A bottom-up writer gets the picture's last row first. The same flipped index selects the
    // shape row, so shape mode and text mode agree on row order.
    const bool bottomUp = writer_->bottomUp();
    for (int y = 0; y < height_; ++y) {
        advanceProgress(y);
        if (host_.stopRequest().requested() && stopConfirmed()) {
            stopped_ = true;
            break;
        }
        // The window keeps the picture during a run; a change of size would
        // leave the rows behind.
        if (image.width() != width_ || image.height() != height_)
            throw gmr::Error::subscriptOutOfRange();
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(bottomUp ? height_ - 1 - y : y));
        if (shapes_)
            writer_->shapeRow(shapes_->row(bottomUp ? height_ - 1 - y : y));
        else if (settings_.GrayMode)
            writer_->grayRow(line);
        else
            writer_->colorRow(line);
        // Counted before the failure check, so a failed result includes the row whose write
        // failed.
        ++rowsDone_;
        if (writer_->failed())
            return false;
    }
    return true;
}

void ConversionRun::endProgress()
{
    // The status line as it was before the run.
    host_.setStatusText(QCoreApplication::translate("frmImgConv", "State:Idle :)"));
    if (platform::Surface *strip = host_.progressStrip())
        common::PaintProgressStart(*strip, host_.progressBackColor().toBgr(), height_, common::kConversionProgressStart,
                                   common::kProgressEnd);
}

ConversionResult ConversionRun::closeFiles()
{
    // Success needs both a clean close and no earlier failed write. Only then is the staged file
    // moved over the target.
    bool ok = writer_->close() && !writer_->failed();
    // Taken before the scratch file is closed, which forgets its error.
    QString error = ok ? QString() : writer_->errorString();
    scratch_.remove();
    if (ok && !placeOutput(true)) {
        ok = false;
        error = QStringLiteral("cannot put the file in place of '%1'").arg(target_);
    }
    // A stopped run that closed cleanly still succeeds, with a file that is complete but short.
    const auto outcome = stopped_ ? ConversionResult::Outcome::Stopped : ConversionResult::Outcome::Completed;
    if (ok)
        return ended({outcome, rowsDone_, QString()});
    // After a failed close the staged file is still pending, so failure discards it. After a
    // failed placement, staged_ is already empty.
    return failure(error);
}

ConversionResult ConversionRun::failure(const QString &detail)
{
    // writer_ is null when the failure comes before makeWriter or from it.
    if (writer_)
        writer_->close();
    scratch_.remove();
    placeOutput(false);
    // Without a writer, the notice falls back to a conversion failure.
    const auto notice = writer_ ? writer_->failureNotice() : ConversionResult::Notice::ConvertingFailed;
    return ended({ConversionResult::Outcome::Failed, rowsDone_, detail, notice});
}

ConversionResult ConversionRun::ended(ConversionResult result) const
{
    // Every result, whether success, stop, blank text or failure, carries the cursor so that the
    // next request can continue from it.
    result.CustomCursor = state_.CustomCursor;
    return result;
}

} // namespace conversion
