#include "ConvertCommand.h"

#include "ConsoleHost.h"
#include "ConsoleUi.h"

#include <conversion/ConversionDefaults.h>
#include <conversion/GrayCharSorter.h>
#include <conversion/modTesslo.h>

#include <platform/Cp936.h>

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTemporaryFile>

#include <cstdio>
#include <memory>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace convert {

namespace {

// UTF-8 when the bytes are valid UTF-8, else code page 936 as the window
// reads its text files.
QString decodeText(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? platform::cp936::decode(bytes) : text;
}

// What a file created by the user's shell would get.
QFileDevice::Permissions defaultPermissions()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const mode_t mode = 0666 & ~mask;
    QFileDevice::Permissions p;
    if (mode & S_IRUSR) p |= QFileDevice::ReadOwner | QFileDevice::ReadUser;
    if (mode & S_IWUSR) p |= QFileDevice::WriteOwner | QFileDevice::WriteUser;
    if (mode & S_IRGRP) p |= QFileDevice::ReadGroup;
    if (mode & S_IWGRP) p |= QFileDevice::WriteGroup;
    if (mode & S_IROTH) p |= QFileDevice::ReadOther;
    if (mode & S_IWOTH) p |= QFileDevice::WriteOther;
    return p;
}

} // namespace

ConvertCommand::ConvertCommand(ConvertOptions options) : options_(std::move(options)) {}

int ConvertCommand::fail(const QString &message) const
{
    std::fprintf(stderr, "gmr-convert: %s\n", message.toLocal8Bit().constData());
    return 1;
}

bool ConvertCommand::loadPicture()
{
    return picture_.load(options_.input);
}

bool ConvertCommand::loadCustomText()
{
    if (options_.textFile.isEmpty()) {
        customText_ = options_.text;
        return true;
    }
    QFile file(options_.textFile);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // As the window loads a text file: every line followed by one blank.
    const QString text = decodeText(file.readAll());
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    customText_.clear();
    for (QString line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        customText_ += line + u' ';
    }
    return true;
}

QString ConvertCommand::graySet() const
{
    if (!options_.grayChars.isEmpty() && !options_.sortGray)
        return options_.grayChars;
    // The window shows its default set re-sorted by ink.
    const QString set = options_.grayChars.isEmpty() ? conversion::ConversionDefaults::grayChars() : options_.grayChars;
    return conversion::GrayCharSorter().sorted(set);
}

void ConvertCommand::applySettings() const
{
    conversion::ConversionSettings &s = conversion::TessloSettings();
    s.OutputFormat = options_.format;
    s.Alignment = options_.align;
    s.FontName = options_.fontName;
    s.DoubleWidth = options_.doubleWidth.value_or(true);
    s.GrayMode = options_.mode == u"gray";
    s.GrayChars = s.GrayMode ? graySet() : QString();
    s.StopRequested = false;
}

int ConvertCommand::run()
{
    if (!QFileInfo::exists(options_.input))
        return fail(QStringLiteral("cannot read picture '%1': no such file").arg(options_.input));
    if (!loadPicture())
        return fail(QStringLiteral("cannot read picture '%1': not a JPG, BMP, GIF, ICO or PNG picture")
                        .arg(options_.input));
    if (!loadCustomText())
        return fail(QStringLiteral("cannot read text file '%1'").arg(options_.textFile));

    // The art is written beside OUTPUT first: same folder, same file system.
    QTemporaryFile part(options_.output + QStringLiteral(".XXXXXX.part"));
    if (!part.open())
        return fail(QStringLiteral("cannot write '%1': %2").arg(options_.output, part.errorString()));
    part.close();
    const int status = convertTo(part.fileName());
    if (status == 0 && !moveIntoPlace(part.fileName()))
        return fail(QStringLiteral("cannot write '%1'").arg(options_.output));
    if (status == 0)
        part.setAutoRemove(false);
    return status;
}

int ConvertCommand::convertTo(const QString &partPath)
{
    applySettings();
    conversion::ConversionRequest request;
    request.Picture = &picture_;
    request.OutputPath = partPath;
    request.BackColor = options_.background;
    request.CharColor = options_.foreground;
    request.FontSize = options_.size;
    request.PageCaption = options_.caption;
    request.CssSize = options_.css;
    request.CharMode = options_.mode == u"gray" ? QString() : options_.mode;
    request.LineHeight = options_.lineHeight;
    request.Italic = options_.italic;
    request.Bold = options_.bold;

    auto ownedUi = std::make_unique<ConsoleUi>();
    ConsoleUi *ui = ownedUi.get();
    platform::Ui::install(std::move(ownedUi));
    ConsoleHost::installInterruptHandler();
    conversion::ConversionResult result;
    {
        ConsoleHost host(customText_, !options_.quiet && ::isatty(STDERR_FILENO));
        result = conversion::ConvertPicture(request, host);
    }
    using Outcome = conversion::ConversionResult::Outcome;
    switch (result.outcome) {
    case Outcome::Completed:
        return 0;
    case Outcome::Stopped:
        std::fprintf(stderr, "gmr-convert: interrupted\n");
        return 130;
    case Outcome::BlankText:
        return fail(QStringLiteral("the custom text is blank"));
    case Outcome::Failed:
        break;
    }
    if (result.detail.isEmpty())
        return fail(ui->lastMessage());
    return fail(QStringLiteral("cannot write '%1': %2").arg(options_.output, result.detail));
}

bool ConvertCommand::moveIntoPlace(const QString &partPath)
{
    QFile::setPermissions(partPath, defaultPermissions());
    // rename(2) replaces an existing OUTPUT in one step.
    return ::rename(QFile::encodeName(partPath).constData(), QFile::encodeName(options_.output).constData()) == 0;
}

} // namespace convert
