#include "conversion/engine/ConversionRun.h"

#include "conversion/engine/AnsiWriter.h"
#include "conversion/engine/BmpWriter.h"
#include "conversion/engine/HtmlWriter.h"
#include "conversion/engine/Messages.h"
#include "conversion/engine/PngWriter.h"
#include "conversion/engine/RtfWriter.h"
#include "conversion/engine/TxtWriter.h"
#include "common/modTools.h"

#include <gmr/CharFun.h>
#include <gmr/Create.h>
#include <gmr/Error.h>
#include <gmr/Tesslo.h>

#include <platform/Paths.h>
#include <platform/Ui.h>

#include <cmath>
#include <new>

namespace conversion {

ConversionRun::ConversionRun(const ConversionRequest &request, ConversionSettings &settings, ConversionHost &host)
    : request_(request), settings_(settings), host_(host), tesslo_(gmr::shared<gmr::Tesslo>()),
      cells_(settings, host)
{
}

ConversionRun::~ConversionRun() = default;

ConversionResult ConversionRun::run()
{
    try {
        if (!takeSize())
            return failure(QStringLiteral("the picture has no pixels"));
        const QRgb first = request_.Picture->image().pixel(0, 0);
        context_.emplace(WriterContext{request_, settings_, tesslo_, cells_, width_, height_, first});
        writer_ = makeWriter(*context_);
        if (!writer_)
            return failure(QStringLiteral("unknown output format"));
        writer_->prepare();
        if (!prepareText())
            return {ConversionResult::Outcome::BlankText, 0, QStringLiteral("the custom text is blank")};
        if (const QString error = openFiles(); !error.isEmpty())
            return failure(error);
        writer_->writeHead();
        startProgress();
        if (settings_.GrayMode)
            writer_->grayPrelude();
        const bool rowsOk = convertRows();
        endProgress();
        if (!rowsOk)
            return failure(writer_->errorString());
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
    const platform::Surface *picture = request_.Picture;
    if (!picture || picture->image().isNull() || picture->image().format() != QImage::Format_RGB32)
        return false;
    width_ = picture->width();
    height_ = picture->height();
    return width_ > 0 && height_ > 0;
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
        return std::make_unique<BmpWriter>(context, host_.dialogParent());
    case ArtFormat::Ansi:
        // Terminal text, for the command-line tool.
        return std::make_unique<AnsiWriter>(context);
    case ArtFormat::Png:
        return std::make_unique<PngWriter>(context);
    }
    return nullptr;
}

bool ConversionRun::prepareText()
{
    settings_.CustomTextFresh = true;
    settings_.PairHalfWidth = false;
    const QString text = CellTextSource::trimBlanks(CellTextSource::normalized(host_.customText())).toString();
    if (request_.CharMode == CharMode::User && gmr::shared<gmr::CharFun>().CountChnNum(text) != 0)
        settings_.PairHalfWidth = true;
    cells_.setMode(request_.CharMode);
    // This first call loads and checks the custom text, and moves the
    // cursor like any other call.
    CellPick pick;
    cells_.next(pick);
    return settings_.CellTextOk;
}

QString ConversionRun::openFiles()
{
    if (!writer_->open(scratch_.device()))
        return writer_->errorString();
    // Only RTF writes its body to a scratch file first; the other formats
    // need nothing of the per-user data folder.
    if (settings_.OutputFormat == ArtFormat::Rtf && !scratch_.create())
        return QStringLiteral("cannot create a scratch file in '%1': %2")
            .arg(platform::Paths::windowsDir(), scratch_.device().errorString());
    return QString();
}

void ConversionRun::startProgress()
{
    if (platform::Surface *strip = host_.progressStrip())
        common::PaintProgressStart(*strip, host_.windowBackColor(), height_, common::kConversionProgressStart, common::kProgressEnd);
}

void ConversionRun::advanceProgress(int row)
{
    if (platform::Surface *strip = host_.progressStrip())
        common::PaintProgressStep(*strip, static_cast<double>(row) / height_, common::kConversionProgressStart, common::kProgressEnd);
    const auto percent = static_cast<int>(std::floor(row * 100.0 / height_ + 0.5));
    // The label only changes when the number does.
    if (percent != lastPercent_) {
        lastPercent_ = percent;
        host_.setStatusText(QStringLiteral("Converting:") + QString::number(percent) + u'%');
    }
    host_.rowStarting(row, height_);
    host_.yield();
}

bool ConversionRun::stopConfirmed()
{
    const platform::MsgAnswer answer = platform::Ui::instance().messageBox(
        host_.dialogParent(), Messages::stopQuestion(), Messages::stopQuestionTitle(), platform::MsgIcon::Question,
        platform::MsgButtons::YesNo);
    if (answer == platform::MsgAnswer::Yes)
        return true;
    settings_.StopRequested = false;
    return false;
}

bool ConversionRun::convertRows()
{
    const QImage &image = request_.Picture->image();
    const bool bottomUp = writer_->bottomUp();
    for (int y = 0; y < height_; ++y) {
        advanceProgress(y);
        if (settings_.StopRequested && stopConfirmed()) {
            stopped_ = true;
            break;
        }
        // The window keeps the picture during a run; a change of size would
        // leave the rows behind.
        if (image.width() != width_ || image.height() != height_)
            throw gmr::Error::subscriptOutOfRange();
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(bottomUp ? height_ - 1 - y : y));
        if (settings_.GrayMode)
            writer_->grayRow(line);
        else
            writer_->colorRow(line);
        ++rowsDone_;
        if (writer_->failed())
            return false;
    }
    return true;
}

void ConversionRun::endProgress()
{
    host_.setStatusText(Messages::idleStatus());
    if (platform::Surface *strip = host_.progressStrip())
        common::PaintProgressStart(*strip, host_.windowBackColor(), height_, common::kConversionProgressStart, common::kProgressEnd);
}

ConversionResult ConversionRun::closeFiles()
{
    const bool ok = writer_->close() && !writer_->failed();
    // Taken before the scratch file is closed, which forgets its error.
    const QString error = ok ? QString() : writer_->errorString();
    scratch_.remove();
    const auto outcome = stopped_ ? ConversionResult::Outcome::Stopped : ConversionResult::Outcome::Completed;
    if (ok)
        return {outcome, rowsDone_, QString()};
    // The BMP writer has told the user already, and went on as it should.
    if (dynamic_cast<BmpWriter *>(writer_.get()))
        return {ConversionResult::Outcome::Failed, rowsDone_, error};
    return failure(error);
}

ConversionResult ConversionRun::failure(const QString &detail)
{
    if (writer_)
        writer_->close();
    scratch_.remove();
    platform::Ui::instance().messageBox(host_.dialogParent(), Messages::convertingFailed(), Messages::errorTitle(),
                                        platform::MsgIcon::Information, platform::MsgButtons::Ok);
    return {ConversionResult::Outcome::Failed, rowsDone_, detail};
}

} // namespace conversion
