// Picture loading and conversion: any bytes either fail to load or load into
// a picture that converts to every output format without a fault.

#include "FuzzSupport.h"

#include "common/RunHost.h"
#include "conversion/engine/modTesslo.h"

#include <platform/IconDirectory.h>
#include <platform/Surface.h>
#include <platform/HeadlessUi.h>

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <cstdint>
#include <cstdlib>

namespace {

class FuzzHost : public common::RunHost {
public:
    void setStatusText(const QString &) override {}
};

// As Surface::load reads a file, from memory.
QImage readPicture(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    reader.setAllocationLimit(64); // MB: a bomb is refused, not decoded
    return reader.format() == "ico" ? platform::readLargestIcon(reader) : reader.read();
}

struct Run {
    const char16_t *format;
    bool gray;
    const char16_t *mode;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::startQt(argc, argv);
    // Questions declined, messages kept: the fuzzer's output stays readable.
    platform::Ui::install(std::make_unique<platform::HeadlessUi>(platform::HeadlessUi::Questions::Declined,
                                                                 platform::HeadlessUi::Messages::Kept));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QImage image = readPicture(QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    if (image.isNull())
        return 0;
    platform::Surface picture;
    // One pixel per cell; a few cells are enough to reach every writer path.
    picture.setImage(image.width() > 24 || image.height() > 24 ? image.scaled(24, 24, Qt::KeepAspectRatio) : image);
    if (picture.width() < 1 || picture.height() < 1)
        return 0;

    static const Run runs[] = {
        {u"HTML", false, u"user"}, {u"HTML", true, u""}, {u"RTF", false, u"rl"},    {u"TXT", true, u""},
        {u"BMP", false, u"hn"},    {u"BMP", true, u""},  {u"ANSI", false, u"user"},
    };
    const QString output = fuzz::scratchFolder() + QStringLiteral("/out");
    FuzzHost host;
    for (const Run &run : runs) {
        conversion::ConversionSettings s;
        s.OutputFormat = conversion::ParseArtFormat(QStringView(run.format)).value();
        s.GrayMode = run.gray;
        s.GrayChars = QStringLiteral("MNH$O?!;:. ");
        conversion::ConversionRequest request;
        request.Settings = s;
        request.Picture = &picture;
        request.OutputPath = output;
        request.FontSize = QStringView(run.format) == u"HTML" ? QStringLiteral("-1") : QStringLiteral("9");
        request.CharMode = conversion::ParseCharMode(QStringView(run.mode));
        request.BackColor = platform::kWhite;
        conversion::ConvertPicture(request, host);
        QFile::remove(output);
    }
    return 0;
}
