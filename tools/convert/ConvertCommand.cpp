#include "ConvertCommand.h"

#include "ConsoleHost.h"
#include "ConsoleUi.h"
#include "OutputTarget.h"
#include "PictureInput.h"

#include "common/GrayCharSorter.h"
#include "conversion/engine/ConversionDefaults.h"
#include "conversion/engine/modTesslo.h"
#include "tools/common/ToolCommandLine.h"

#include <platform/Cp936.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringDecoder>
#include <QTemporaryFile>

#include <cstdio>
#include <memory>
#include <utility>

#include <unistd.h>

namespace convert {

namespace {

// Custom texts larger than this are refused before they are read.
constexpr qint64 kMaxTextFileBytes = qint64(16) << 20;

// The window's default gray set as its ink sorter orders it with the fonts
// the program installs. Known in advance so that gray text needs no font
// database; --sort-gray sorts on the spot.
const QString kSortedDefaultGrayChars = QStringLiteral("MMMNNQH$OC?7!>\";:'.- ");

// UTF-8 when the bytes are valid UTF-8, else code page 936 as the window
// reads its text files.
QString decodeText(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? platform::cp936::decode(bytes) : text;
}

bool stderrIsTerminal()
{
    return ::isatty(STDERR_FILENO) != 0;
}

} // namespace

ConvertCommand::ConvertCommand(ConvertOptions options) : options_(std::move(options)) {}

int ConvertCommand::fail(const QString &message) const
{
    // A failure gets a line of its own, not the end of the picture count.
    clearCount();
    tools::PrintError(QStringLiteral("gmr-convert"), message);
    return tools::kExitFailure;
}

QString ConvertCommand::loadCustomText()
{
    if (options_.textFile.isEmpty()) {
        customText_ = options_.text;
        return QString();
    }
    const QFileInfo info(options_.textFile);
    // A FIFO or device would block or never end; a huge file would only
    // exhaust memory.
    if (info.exists() && !info.isFile())
        return QStringLiteral("not a regular file");
    if (info.size() > kMaxTextFileBytes)
        return QStringLiteral("larger than %1 MiB").arg(kMaxTextFileBytes >> 20);
    QFile file(options_.textFile);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    // As the window loads a text file: every line followed by one blank.
    QString text = decodeText(file.readAll());
    file.close();
    // In place, so a large text is held once, not once per line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (text.endsWith(u'\n') || text.endsWith(u'\r'))
        text.chop(1);
    if (!text.isEmpty() || info.size() > 0) {
        text.replace(u'\n', u' ');
        text += u' ';
    }
    customText_ = std::move(text);
    return QString();
}

QString ConvertCommand::graySet() const
{
    if (options_.mode != u"gray")
        return QString();
    if (!options_.sortGray)
        return options_.grayChars.isEmpty() ? kSortedDefaultGrayChars : options_.grayChars;
    // The window shows its default set re-sorted by ink.
    const QString set = options_.grayChars.isEmpty() ? conversion::ConversionDefaults::grayChars() : options_.grayChars;
    return common::GrayCharSorter().sorted(set);
}

void ConvertCommand::applySettings() const
{
    conversion::ConversionSettings &s = conversion::TessloSettings();
    s.OutputFormat = conversion::ParseArtFormat(options_.format).value_or(conversion::ArtFormat::Html);
    s.Alignment = options_.align;
    s.FontName = options_.fontName;
    s.DoubleWidth = options_.doubleWidth.value_or(true);
    s.GrayMode = options_.mode == u"gray";
    s.GrayChars = graySet_;
    s.StopRequested = false;
    s.Utf8Text = options_.utf8;
}

int ConvertCommand::run()
{
    if (const QString error = loadCustomText(); !error.isEmpty())
        return fail(QStringLiteral("cannot read text file '%1': %2").arg(options_.textFile, error));
    graySet_ = graySet();
    auto ownedUi = std::make_unique<ConsoleUi>();
    ui_ = ownedUi.get();
    platform::Ui::install(std::move(ownedUi));
    ConsoleHost::installInterruptHandler();
    if (options_.batch())
        return runBatch();
    // A bar would mix with the art on a terminal.
    const bool rowProgress = !options_.quiet && options_.output != u"-" && stderrIsTerminal();
    return convertOne(options_.inputs.constFirst(), options_.output, rowProgress);
}

int ConvertCommand::runBatch()
{
    if (!QDir().mkpath(options_.outputDir))
        return fail(QStringLiteral("cannot create folder '%1'").arg(options_.outputDir));
    const bool countPictures = !options_.quiet && stderrIsTerminal();
    QSet<QString> written;
    int status = tools::kExitSuccess;
    for (qsizetype i = 0; i < options_.inputs.size(); ++i) {
        const QString &input = options_.inputs[i];
        const QString output = batchOutputPath(options_, input);
        if (countPictures)
            showCount(i + 1, QFileInfo(input).fileName());
        int one = tools::kExitFailure;
        if (written.contains(QFileInfo(output).absoluteFilePath()))
            fail(QStringLiteral("skipped '%1': '%2' was written from an earlier picture").arg(input, output));
        else
            one = convertOne(input, output, false);
        if (one == tools::kExitInterrupted)
            return one;
        if (one == tools::kExitSuccess)
            written.insert(QFileInfo(output).absoluteFilePath());
        else
            status = tools::kExitFailure;
    }
    clearCount();
    return status;
}

void ConvertCommand::showCount(qsizetype number, const QString &name)
{
    std::fprintf(stderr, "\r\033[K[%lld/%lld] %s", static_cast<long long>(number),
                 static_cast<long long>(options_.inputs.size()), qUtf8Printable(name));
    std::fflush(stderr);
    countShown_ = true;
}

void ConvertCommand::clearCount() const
{
    if (countShown_)
        std::fputs("\r\033[K", stderr);
}

conversion::ConversionRequest ConvertCommand::makeRequest(const platform::Surface &picture) const
{
    conversion::ConversionRequest request;
    request.Picture = &picture;
    request.BackColor = options_.background;
    request.CharColor = options_.foregroundGiven
                            ? options_.foreground
                            : conversion::ConversionDefaults::charColor(options_.format, options_.background);
    request.FontSize = options_.size;
    request.PageCaption = options_.caption;
    request.CssSize = options_.css;
    request.CharMode = conversion::ParseCharMode(options_.mode);
    request.LineHeight = options_.lineHeight;
    request.Italic = options_.italic;
    request.Bold = options_.bold;
    return request;
}

// What makes OUTPUT unfit before any work is done; "" when it is fine.
QString ConvertCommand::checkOutput(const QString &input, const QString &output)
{
    if (output == u"-")
        return QString();
    const QFileInfo out(output);
    if (out.isDir())
        return QStringLiteral("is a folder");
    if (!out.exists())
        return QString();
    if (input != u"-" && QFileInfo(input).canonicalFilePath() == out.canonicalFilePath())
        return QStringLiteral("the output is the input picture");
    // Refused as opening it for writing would be, though the folder would
    // let a rename replace it.
    if (!out.isWritable())
        return QStringLiteral("Permission denied");
    return QString();
}

int ConvertCommand::convertOne(const QString &input, const QString &output, bool rowProgress)
{
    // A doubled cell is about square on screen; a single one twice as tall as wide.
    const double cellAspect = options_.doubleWidth.value_or(true) ? 1.0 : 2.0;
    if (const QString error = checkOutput(input, output); !error.isEmpty())
        return fail(QStringLiteral("cannot write '%1': %2").arg(output, error));
    platform::Surface picture;
    if (const QString error = LoadPicture(input, picture, options_.sizeCells, cellAspect); !error.isEmpty())
        return fail(error);
    ScaleToCells(picture, options_.sizeCells, cellAspect);
    conversion::ConversionRequest request = makeRequest(picture);
    // BMP goes back to its header at the end, so it cannot be streamed.
    const bool bmp = options_.format == u"BMP";
    if (output == u"-" && !bmp) {
        // Text and PNG go out as they are made.
        request.OutputDescriptor = STDOUT_FILENO;
        return convertTo(request, output, rowProgress);
    }
    OutputTarget target(output);
    QString error;
    if (!target.toStandardOutput() && !target.prepare(error))
        return fail(error);
    return bmp ? convertPicture(request, target, output, rowProgress)
               : convertText(request, target, output, rowProgress);
}

int ConvertCommand::convertText(conversion::ConversionRequest &request, OutputTarget &target, const QString &output,
                                bool rowProgress)
{
    request.OutputPath = target.partPath();
    if (const int status = convertTo(request, output, rowProgress); status != tools::kExitSuccess)
        return status;
    return target.commit() ? tools::kExitSuccess : fail(QStringLiteral("cannot write '%1'").arg(output));
}

int ConvertCommand::convertPicture(conversion::ConversionRequest &request, OutputTarget &target,
                                   const QString &output, bool rowProgress)
{
    // Drawn into a file of its own when it is copied out.
    QTemporaryFile bmp(QDir::tempPath() + QStringLiteral("/gmr-convert-XXXXXX.bmp"));
    if (target.toStandardOutput()) {
        if (!bmp.open())
            return fail(QStringLiteral("cannot write a temporary file: %1").arg(bmp.errorString()));
        bmp.close();
        request.OutputPath = bmp.fileName();
    } else {
        request.OutputPath = target.partPath();
    }
    if (const int status = convertTo(request, output, rowProgress); status != tools::kExitSuccess)
        return status;
    if (target.toStandardOutput())
        return OutputTarget::copyToStandardOutput(request.OutputPath)
                   ? tools::kExitSuccess
                   : fail(QStringLiteral("cannot write to standard output"));
    return target.commit() ? tools::kExitSuccess : fail(QStringLiteral("cannot write '%1'").arg(output));
}

int ConvertCommand::convertTo(const conversion::ConversionRequest &request, const QString &output, bool rowProgress)
{
    applySettings();
    conversion::ConversionResult result;
    {
        ConsoleHost host(customText_, rowProgress);
        result = conversion::ConvertPicture(request, host);
    }
    using Outcome = conversion::ConversionResult::Outcome;
    switch (result.outcome) {
    case Outcome::Completed:
        return tools::kExitSuccess;
    case Outcome::Stopped:
        tools::PrintError(QStringLiteral("gmr-convert"), QStringLiteral("interrupted"));
        return tools::kExitInterrupted;
    case Outcome::BlankText:
        return fail(QStringLiteral("the custom text is blank"));
    case Outcome::Failed:
        break;
    }
    if (result.detail.isEmpty())
        return fail(ui_->lastMessage());
    return fail(QStringLiteral("cannot write '%1': %2").arg(output, result.detail));
}

} // namespace convert
