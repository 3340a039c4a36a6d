#include "ConvertCommand.h"
#include "DrawnCharacters.h"

#include "AnimatedPicture.h"
#include "ConsoleHost.h"
#include "FramePlayer.h"
#include "PictureInput.h"
#include "TerminalColorChoice.h"

#include "common/GrayCharSorter.h"
#include "conversion/engine/CellTextSource.h"
#include "conversion/engine/ConversionDefaults.h"
#include "conversion/engine/DrawnArtWriter.h"
#include "conversion/engine/modTesslo.h"
#include "tools/common/OutputTarget.h"
#include "tools/common/ToolCommandLine.h"
#include "tools/common/ToolFiles.h"
#include "tools/common/ToolFonts.h"
#include "tools/common/ToolNames.h"
#include "tools/common/ToolSignals.h"
#include "tools/common/ToolTerminal.h"
#include "tools/common/ToolValues.h"

#include <platform/Cp936.h>
#include <platform/HeadlessUi.h>
#include <platform/PictureRead.h>

#include <QDir>
#include <QImageReader>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringDecoder>
#include <QTemporaryFile>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace convert {

namespace {

// Custom texts larger than this are refused before they are read.
constexpr qint64 kMaxTextFileBytes = qint64(16) << 20;

// The window's default gray set as its ink sorter orders it with the fonts
// the program installs. Known in advance so that gray text needs no font
// database; --sort-gray sorts on the spot.
const QString kSortedDefaultGrayChars = QStringLiteral("MMMNNQH$OC?7>!\"';:-. ");

// UTF-8 when the bytes are valid UTF-8, else code page 936 as the window
// reads its text files.
QString decodeText(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? platform::cp936::decode(bytes) : text;
}

bool stderrIsTerminal() { return ::isatty(STDERR_FILENO) != 0; }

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
    const QString path = tools::OpenablePath(options_.textFile);
    const QFileInfo info(path);
    // A FIFO or device would block or never end; a huge file would only
    // exhaust memory.
    if (info.exists() && !info.isFile())
        return QStringLiteral("not a regular file");
    if (info.size() > kMaxTextFileBytes)
        return QStringLiteral("larger than %1 MiB").arg(kMaxTextFileBytes >> 20);
    QFile file(path);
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
    // Tabs and lone CRs as --text has them.
    customText_ = tools::BlankLineBreaks(std::move(text));
    return QString();
}

QString ConvertCommand::graySet() const
{
    if (!options_.gray)
        return QString();
    if (!options_.sortGray)
        return options_.grayChars.isEmpty() ? kSortedDefaultGrayChars : options_.grayChars;
    // The window shows its default set re-sorted by ink.
    const QString set = options_.grayChars.isEmpty() ? conversion::ConversionDefaults::grayChars() : options_.grayChars;
    return common::GrayCharSorter().sorted(set);
}

conversion::ConversionSettings ConvertCommand::settings() const
{
    conversion::ConversionSettings s;
    s.OutputFormat = options_.format.value_or(conversion::ArtFormat::Html);
    s.Alignment = options_.align.value_or(conversion::ArtAlignment::Left);
    s.FontName = options_.fontName;
    s.DoubleWidth = options_.doubleWidth.value_or(true);
    s.GrayMode = options_.gray;
    s.GrayChars = graySet_;
    s.Utf8Text = options_.utf8;
    s.AnsiColors = options_.colors.value_or(conversion::TerminalColors::TrueColor);
    return s;
}

int ConvertCommand::run()
{
    if (const QString error = loadCustomText(); !error.isEmpty())
        return fail(QStringLiteral("cannot read text file '%1': %2").arg(options_.textFile, error));
    // Only standard output and terminal text are looked at: a named page
    // or picture is no terminal's.
    const std::optional<QSize> terminal =
        !options_.batch() && (options_.output == u"-" || options_.is(conversion::ArtFormat::Ansi))
            ? tools::TerminalSize(options_.output)
            : std::nullopt;
    completeColors(terminal.has_value());
    graySet_ = graySet();
    // Messages are kept for the one line the tool prints; the only question
    // a run asks is whether to stop, which is what the user asked for.
    auto ownedUi = std::make_unique<platform::HeadlessUi>(platform::HeadlessUi::Questions::Accepted,
                                                          platform::HeadlessUi::Messages::Kept);
    ui_ = ownedUi.get();
    platform::Ui::install(std::move(ownedUi));
    if (options_.drawsPicture()) {
        tools::NoteFontFallback(QStringLiteral("gmr-convert"), options_.fontName, options_.bold, options_.italic);
        if (const QString error = CheckDrawnCharacters(options_, graySet_, customText_); !error.isEmpty())
            return fail(error);
    }
    // A word processor's page is white whatever the art asks for.
    if (options_.is(conversion::ArtFormat::Rtf) && options_.backgroundGiven)
        tools::PrintError(QStringLiteral("gmr-convert"),
                          QStringLiteral("note: rtf has no page colour; --bg is not used (the page stays white)"));
    box_ = QSize(options_.columns, options_.rows);
    // With no size given, art for a terminal or a pipe fits it; files keep
    // one cell per pixel, as the window writes them.
    if (box_.isNull() && !options_.sizeCells.isValid() && !options_.batch())
        box_ = defaultBox(terminal);
    if (options_.batch())
        return runBatch();
    // A bar would mix with the art on a terminal.
    const bool rowProgress = !options_.quiet && options_.output != u"-" &&
                             !tools::NamedDescriptor(options_.output) && stderrIsTerminal();
    return convertOne(options_.inputs.constFirst(), options_.output, rowProgress);
}

void ConvertCommand::completeColors(bool toTerminal)
{
    if (!options_.is(conversion::ArtFormat::Ansi))
        return;
    if (!options_.colors)
        options_.colors = toTerminal ? DetectTerminalColors() : conversion::TerminalColors::TrueColor;
    // With no colours the picture can only be told by its characters'
    // gray levels (or shapes).
    if (*options_.colors == conversion::TerminalColors::None) {
        options_.gray = true;
        if (!options_.shape)
            options_.mode = conversion::CharMode::None;
    }
}

QSize ConvertCommand::defaultBox(std::optional<QSize> terminal) const
{
    if (terminal)
        return QSize(terminal->width(), std::max(1, terminal->height() - 1)); // the prompt keeps its line
    if (options_.output != u"-")
        return QSize(0, 0);
    const int lines = tools::EnvironmentCount("LINES", 0);
    return QSize(tools::EnvironmentCount("COLUMNS", 80), lines > 0 ? std::max(1, lines - 1) : 0);
}

int ConvertCommand::runBatch()
{
    const bool countPictures = !options_.quiet && stderrIsTerminal();
    QSet<QString> written;
    int status = tools::kExitSuccess;
    for (qsizetype i = 0; i < options_.inputs.size(); ++i) {
        const QString &input = options_.inputs[i];
        const QString output = batchOutputPath(options_, input);
        if (countPictures)
            showCount(i + 1, QFileInfo(input).fileName());
        int one = tools::kExitFailure;
        // By hand: QFileInfo would make names of raw bytes one.
        const QString whole = QDir::cleanPath(output.startsWith(u'/') ? output : QDir::currentPath() + u'/' + output);
        if (written.contains(whole))
            fail(QStringLiteral("skipped '%1': '%2' was written from an earlier picture").arg(input, output));
        else
            one = convertOne(input, output, false);
        if (one == tools::kExitInterrupted)
            return one;
        if (one == tools::kExitSuccess)
            written.insert(whole);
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
    // The output target writes beside the output already.
    request.StageOutput = false;
    request.BackColor = platform::Colour::fromBgr(options_.background);
    request.CharColor =
        options_.foregroundGiven
            ? platform::Colour::fromBgr(options_.foreground)
            : conversion::ConversionDefaults::charColor(conversion::ArtFormatName(*options_.format),
                                                        platform::Colour::fromBgr(options_.background));
    request.FontSize = options_.size;
    if (!options_.is(conversion::ArtFormat::Html))
        request.FontPoints = options_.size.toDouble();
    request.PageCaption = options_.caption;
    request.CssSize = options_.css;
    request.CharMode = options_.mode;
    request.Symbols = options_.symbols.value_or(conversion::ShapeSymbols::Ascii);
    request.LineHeight = options_.lineHeight;
    request.Italic = options_.italic;
    request.Bold = options_.bold;
    return request;
}

QSize ConvertCommand::cellsBefore(const QString &openable, double cellAspect) const
{
    if (box_.isNull())
        return options_.sizeCells;
    if (openable == u"-")
        return QSize(); // the size is known once the picture is read
    QImageReader reader(openable);
    if (reader.format() == "ico")
        return QSize(); // the largest entry is chosen while loading
    const QSize declared = platform::OrientedSize(reader);
    return declared.isValid() ? cellsAfter(QSize(), declared, cellAspect) : QSize();
}

bool ConvertCommand::twoColumnCells() const
{
    // A custom text with full-width characters fills two columns a cell
    // whether or not the cells are doubled.
    return options_.doubleWidth.value_or(true) ||
           (options_.mode == conversion::CharMode::User && conversion::CellTextSource::pairsHalfWidth(customText_));
}

QSize ConvertCommand::cellsAfter(QSize cells, QSize picture, double cellAspect) const
{
    if (box_.isNull() || cells.isValid())
        return cells.isValid() ? cells : options_.sizeCells;
    const int columnsPerCell = twoColumnCells() ? 2 : 1;
    QSize box(box_.width() / columnsPerCell, box_.height());
    if (box_.width() > 0)
        box.setWidth(std::max(1, box.width()));
    // Fitted to the terminal by itself, a small picture is not blown up.
    const bool fitted = options_.columns == 0 && options_.rows == 0;
    if (fitted)
        box.setWidth(std::min(box.width(), picture.width()));
    return tools::FitCellSize(box, picture, cellAspect);
}

double ConvertCommand::cellAspectOf() const
{
    const int columns = twoColumnCells() ? 2 : 1;
    // A picture's cells are the font's own.
    if (options_.drawsPicture()) {
        const QSize cell = conversion::DrawnCellSize(options_.fontName, options_.size.toDouble(), options_.bold,
                                                     options_.italic, options_.shape);
        if (cell.width() > 0 && cell.height() > 0)
            return static_cast<double>(cell.height()) / (cell.width() * columns);
    }
    // A two-column cell is about square on screen; a single one twice as
    // tall as wide.
    return 2.0 / columns;
}

int ConvertCommand::convertOne(const QString &input, const QString &output, bool rowProgress)
{
    const double cellAspect = cellAspectOf();
    tools::OutputTarget target(output, QStringLiteral("gmr-convert"));
    if (const QString error = target.check({input}, options_.textFile); !error.isEmpty())
        return fail(QStringLiteral("cannot write '%1': %2").arg(output, error));
    const QString openable = input == u"-" ? input : tools::OpenablePath(input);
    if (!options_.batch()) {
        AnimatedPicture animation(openable);
        if (animation.animated()) {
            const bool play = options_.animate && output == u"-" && options_.is(conversion::ArtFormat::Ansi) &&
                              ::isatty(STDOUT_FILENO);
            if (play)
                return playAnimation(animation);
            if (options_.allFrames)
                return writeAllFrames(animation, target, output);
            if (!options_.quiet && options_.animate)
                tools::PrintError(QStringLiteral("gmr-convert"),
                                  QStringLiteral("note: '%1' is animated; only its first frame is written "
                                                 "(--all-frames writes every frame)")
                                      .arg(input));
        }
    }
    platform::Surface picture;
    QSize cells = cellsBefore(openable, cellAspect);
    // Shape cells sample 8 x 16 pixels each (as square samples, of cells half
    // as tall for the proportions): the picture is decoded with that much
    // detail and kept beside the grid.
    const QSize decoded = options_.shape && cells.isValid() ? QSize(cells.width() * 8, cells.height() * 16) : cells;
    if (QString error = options_.shape ? LoadPicture(openable, picture, decoded, cellAspect / 2, true)
                                       : LoadPicture(openable, picture, cells, cellAspect);
        !error.isEmpty())
        return fail(error.replace(openable, input));
    platform::Surface source;
    if (options_.shape)
        source.setImage(picture.image());
    cells = cellsAfter(cells, picture.image().size(), cellAspect);
    ScaleToCells(picture, cells, cellAspect);
    conversion::ConversionRequest request = makeRequest(picture);
    if (options_.shape)
        request.ShapeSource = &source;
    // BMP goes back to its header at the end, so it cannot be streamed.
    const bool bmp = options_.is(conversion::ArtFormat::Bmp);
    if (target.toDescriptor() && !bmp) {
        // An interrupt in the middle of a row leaves the terminal's colours
        // as they were before.
        if (options_.is(conversion::ArtFormat::Ansi) && ::isatty(target.descriptor()))
            tools::SetInterruptTrailer(target.descriptor(), "\033[0m\n");
        // Text and PNG go out as they are made.
        request.OutputDescriptor = target.descriptor();
        return convertTo(request, output, rowProgress);
    }
    // The folder of a batch is made once a picture is ready to be written
    // into it: a run that fails before leaves nothing behind.
    if (options_.batch() && !tools::MakeFolders(options_.outputDir))
        return fail(QStringLiteral("cannot create folder '%1'").arg(options_.outputDir));
    QString error;
    if (!target.toDescriptor() && !target.prepare(error, tools::OutputTarget::Writing::Streamed))
        return fail(error);
    return bmp ? convertPicture(request, target, output, rowProgress)
               : convertText(request, target, output, rowProgress);
}

int ConvertCommand::convertText(conversion::ConversionRequest &request, tools::OutputTarget &target,
                                const QString &output, bool rowProgress)
{
    request.OutputPath = target.partPath();
    if (const int status = convertTo(request, output, rowProgress); status != tools::kExitSuccess)
        return status;
    QString error;
    return target.commit(error) ? tools::kExitSuccess : fail(error);
}

int ConvertCommand::convertPicture(conversion::ConversionRequest &request, tools::OutputTarget &target,
                                   const QString &output, bool rowProgress)
{
    // Drawn into a file of its own when it is copied out.
    QTemporaryFile bmp(QDir::tempPath() + QStringLiteral("/gmr-convert-XXXXXX.bmp"));
    tools::RemovedOnInterrupt bmpGuard;
    if (target.toDescriptor()) {
        if (!bmp.open())
            return fail(QStringLiteral("cannot write a temporary file: %1").arg(bmp.errorString()));
        bmpGuard.guard(bmp.fileName());
        bmp.close();
        request.OutputPath = bmp.fileName();
    } else {
        request.OutputPath = target.partPath();
    }
    if (const int status = convertTo(request, output, rowProgress); status != tools::kExitSuccess)
        return status;
    if (target.toDescriptor()) {
        if (tools::OutputTarget::copyToDescriptor(request.OutputPath, target.descriptor()))
            return tools::kExitSuccess;
        tools::EndIfReaderGone(target.descriptor());
        return fail(target.descriptor() == STDOUT_FILENO ? QStringLiteral("cannot write to standard output")
                                                         : QStringLiteral("cannot write '%1'").arg(output));
    }
    QString error;
    return target.commit(error) ? tools::kExitSuccess : fail(error);
}

int ConvertCommand::convertTo(const conversion::ConversionRequest &request, const QString &output, bool rowProgress)
{
    conversion::ConversionRequest full = request;
    full.Settings = settings();
    full.CustomText = customText_;
    conversion::ConversionResult result;
    {
        ConsoleHost host(rowProgress);
        result = conversion::ConvertPicture(full, host);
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
    // A reader that went away is no failure to report.
    if (request.OutputDescriptor >= 0)
        tools::EndIfReaderGone(request.OutputDescriptor);
    // Without a reason from the system, the message a window would show.
    if (result.detail.isEmpty())
        return fail(result.notice == conversion::ConversionResult::Notice::WritingFailed
                        ? QStringLiteral("Some errors have occurred in the writing process!")
                        : QStringLiteral("Some errors have occurred in the converting process!"));
    return fail(QStringLiteral("cannot write '%1': %2").arg(output, result.detail));
}

int ConvertCommand::convertFrame(const QImage &frame, int fd, const QString &output)
{
    const double cellAspect = cellAspectOf();
    platform::Surface picture;
    picture.setImage(frame);
    platform::Surface source;
    if (options_.shape)
        source.setImage(picture.image());
    ScaleToCells(picture, cellsAfter(QSize(), picture.image().size(), cellAspect), cellAspect);
    conversion::ConversionRequest request = makeRequest(picture);
    if (options_.shape)
        request.ShapeSource = &source;
    request.OutputDescriptor = fd;
    return convertTo(request, output, false);
}

int ConvertCommand::playAnimation(AnimatedPicture &animation)
{
    // Each frame is converted once, on its first showing, into memory.
    const int memory = ::memfd_create("gmr-convert-frame", MFD_CLOEXEC);
    if (memory < 0)
        return fail(QStringLiteral("cannot hold the frames: %1").arg(QString::fromLocal8Bit(std::strerror(errno))));
    std::vector<PlayedFrame> frames;
    bool allRead = false;
    int status = tools::kExitSuccess;
    const auto frame = [&](int index) -> std::optional<PlayedFrame> {
        const auto i = static_cast<std::size_t>(index);
        if (i < frames.size())
            return frames[i];
        if (allRead || status != tools::kExitSuccess)
            return std::nullopt;
        PlayedFrame played;
        const QImage image = animation.next(played.delay);
        if (image.isNull()) {
            allRead = true;
            return std::nullopt;
        }
        if (::ftruncate(memory, 0) != 0 || ::lseek(memory, 0, SEEK_SET) != 0) {
            status = fail(QStringLiteral("cannot hold the frames"));
            return std::nullopt;
        }
        status = convertFrame(image, memory, QStringLiteral("-"));
        if (status != tools::kExitSuccess)
            return std::nullopt;
        const off_t size = ::lseek(memory, 0, SEEK_CUR);
        played.text.resize(static_cast<qsizetype>(size));
        if (::pread(memory, played.text.data(), static_cast<std::size_t>(size), 0) != size) {
            status = fail(QStringLiteral("cannot hold the frames"));
            return std::nullopt;
        }
        frames.push_back(played);
        return played;
    };
    PlayLimits limits;
    // A duration alone plays the animation over and over until it ends.
    limits.loops = options_.loops > 0 ? options_.loops : options_.durationSeconds > 0 ? 0 : animation.loops();
    limits.duration = std::chrono::milliseconds(std::llround(options_.durationSeconds * 1000));
    SystemFrameClock clock;
    tools::SetInterruptTrailer(STDOUT_FILENO, kPlayInterrupted);
    FramePlayer player(clock, frame, [](const QByteArray &bytes) { return tools::WriteAll(STDOUT_FILENO, bytes); });
    const FramePlayer::Outcome outcome = player.play(limits);
    ::close(memory);
    if (status != tools::kExitSuccess)
        return status;
    if (outcome == FramePlayer::Outcome::WriteFailed)
        return fail(QStringLiteral("cannot write to standard output"));
    return outcome == FramePlayer::Outcome::NoFrames ? fail(QStringLiteral("the animation has no frame to show"))
                                                     : tools::kExitSuccess;
}

int ConvertCommand::writeAllFrames(AnimatedPicture &animation, tools::OutputTarget &target, const QString &output)
{
    QFile part;
    QString error;
    if (!target.toDescriptor()) {
        if (!target.prepare(error, tools::OutputTarget::Writing::Streamed))
            return fail(error);
        part.setFileName(target.partPath());
        if (!part.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
            return fail(QStringLiteral("cannot write '%1': %2").arg(output, part.errorString()));
    }
    const int fd = target.toDescriptor() ? target.descriptor() : part.handle();
    std::chrono::milliseconds delay{0};
    int frames = 0;
    for (QImage image = animation.next(delay); !image.isNull(); image = animation.next(delay), ++frames)
        if (const int status = convertFrame(image, fd, output); status != tools::kExitSuccess)
            return status;
    if (frames == 0)
        return fail(QStringLiteral("the animation has no frame to show"));
    if (target.toDescriptor())
        return tools::kExitSuccess;
    part.close();
    if (part.error() != QFileDevice::NoError)
        return fail(QStringLiteral("cannot write '%1': %2").arg(output, part.errorString()));
    return target.commit(error) ? tools::kExitSuccess : fail(error);
}

} // namespace convert
