#include "PictureInput.h"

#include "tools/common/SilencedStderr.h"
#include "tools/common/ToolValues.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <platform/PictureRead.h>

#include <algorithm>
#include <cmath>

namespace convert {

namespace {

// Larger pictures are refused before they are read, from a file or from
// standard input alike: a picture that large would not decode within the
// reader's allocation limit anyway.
constexpr qint64 kMaxPictureBytes = qint64(256) << 20;

QString tooManyBytes(const QString &input)
{
    return QStringLiteral("cannot read picture '%1': larger than %2 MiB").arg(input).arg(kMaxPictureBytes >> 20);
}

QString notAPicture(const QString &input)
{
    return QStringLiteral("cannot read picture '%1': not a JPG, BMP, GIF, ICO or PNG picture").arg(input);
}

// The format by the first bytes, so that only its reader is loaded rather
// than every image plug-in asked in turn; empty when unknown.
QByteArray formatOf(QIODevice &device)
{
    const QByteArray head = device.peek(8);
    if (head.startsWith("BM"))
        return "bmp";
    if (head.startsWith("\x89PNG"))
        return "png";
    if (head.startsWith("\xFF\xD8\xFF"))
        return "jpeg";
    if (head.startsWith("GIF8"))
        return "gif";
    return {};
}

// The decoder scales the picture as the file stores it, before turning it
// as its orientation says; `oriented` is in the turned picture's terms.
void scaleInDecoder(QImageReader &reader, QSize oriented)
{
    if (reader.size() != platform::OrientedSize(reader))
        oriented.transpose();
    reader.setScaledSize(oriented);
}

// A JPEG that will be shrunk a lot is decoded at a fraction of its size
// (the decoder skips the detail), still at least twice the cells, so the
// final shrink has enough to average. The fraction keeps the picture's own
// proportions: ScaleToCells applies the cell aspect, once, and must find
// the cells the full picture gives. Sizes are those of the picture as shown.
void decodeSmaller(QImageReader &reader, QSize cells, double cellAspect, bool samples)
{
    if (!cells.isValid() || reader.format() != "jpeg")
        return;
    const QSize full = platform::OrientedSize(reader);
    if (samples) {
        // Samples that are averaged again need no second scaling: the
        // decoder's own reduction by 2, 4 or 8 that keeps them all, with its
        // fast transform.
        const QSize wanted = tools::CompleteCellSize(cells, full, cellAspect);
        int reduction = 8;
        while (reduction > 1 &&
               (full.width() / reduction < wanted.width() || full.height() / reduction < wanted.height()))
            reduction /= 2;
        if (reduction == 1)
            return;
        reader.setQuality(49);
        scaleInDecoder(reader, full / reduction);
        return;
    }
    if (full.isEmpty())
        return;
    const QSize target = tools::CompleteCellSize(cells, full, cellAspect);
    const double scale = std::max(2.0 * target.width() / full.width(), 2.0 * target.height() / full.height());
    if (scale > 0.5)
        return;
    const auto width = static_cast<int>(std::ceil(full.width() * scale));
    const auto height = static_cast<int>(std::ceil(full.height() * scale));
    // Rounding a side may tip a cell count; a line more or less puts it back.
    for (const int extra : {0, 1, -1}) {
        const QSize smaller(width, height + extra);
        if (!smaller.isEmpty() && tools::CompleteCellSize(cells, smaller, cellAspect) == target) {
            reader.setQuality(100); // smooth scaling inside the decoder
            scaleInDecoder(reader, smaller);
            return;
        }
    }
}

// A picture whose pixels would pass the reader's allocation limit.
bool tooLarge(QSize size)
{
    return size.isValid() && qint64(size.width()) * size.height() * 4 > qint64(QImageReader::allocationLimit()) << 20;
}

// As a picture file is read: an icon gives its largest image, a GIF its
// first frame. `declared` is the size the file claims.
QImage readImage(QIODevice &device, QSize cells, double cellAspect, bool samples, QSize &declared, bool &damaged)
{
    const tools::SilencedStderr quiet;
    const QByteArray format = formatOf(device);
    QImageReader reader(&device, format);
    reader.setDecideFormatFromContent(format.isEmpty());
    reader.setAutoDetectImageFormat(format.isEmpty());
    declared = reader.size();
    decodeSmaller(reader, cells, cellAspect, samples);
    // An icon is judged by its entries' sizes; only the largest is decoded.
    // A JPEG cut short or corrupt is refused rather than drawn half gray.
    return platform::readPicture(reader, damaged);
}

QString unreadable(const QString &input, QSize declared, bool damaged)
{
    if (damaged)
        return QStringLiteral("cannot read picture '%1': the picture is damaged or cut short").arg(input);
    if (tooLarge(declared))
        return QStringLiteral("cannot read picture '%1': too large to load (%2 x %3 pixels)")
            .arg(input)
            .arg(declared.width())
            .arg(declared.height());
    return notAPicture(input);
}

} // namespace

QString LoadPicture(const QString &input, platform::Surface &picture, QSize cells, double cellAspect, bool samples)
{
    if (input != u"-") {
        const QFileInfo info(input);
        if (!info.exists())
            return QStringLiteral("cannot read picture '%1': no such file").arg(input);
        // A FIFO or device would block or never end.
        if (!info.isFile())
            return QStringLiteral("cannot read picture '%1': not a regular file").arg(input);
        if (info.size() > kMaxPictureBytes)
            return tooManyBytes(input);
        QFile file(input);
        if (!file.open(QIODevice::ReadOnly))
            return QStringLiteral("cannot read picture '%1': %2").arg(input, file.errorString());
        QSize declared;
        bool damaged = false;
        const QImage image = readImage(file, cells, cellAspect, samples, declared, damaged);
        if (image.isNull())
            return unreadable(input, declared, damaged);
        picture.setImage(image);
        return QString();
    }
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        return QStringLiteral("cannot read standard input");
    // Read up to one byte past the limit, never the whole of an endless stream.
    QByteArray bytes;
    while (bytes.size() <= kMaxPictureBytes) {
        const QByteArray block = in.read(std::min<qint64>(1 << 20, kMaxPictureBytes + 1 - bytes.size()));
        if (block.isEmpty())
            break;
        bytes += block;
    }
    if (bytes.size() > kMaxPictureBytes)
        return tooManyBytes(QStringLiteral("-"));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QSize declared;
    bool damaged = false;
    const QImage image = readImage(buffer, cells, cellAspect, samples, declared, damaged);
    if (image.isNull())
        return unreadable(QStringLiteral("-"), declared, damaged);
    picture.setImage(image);
    return QString();
}

void ScaleToCells(platform::Surface &picture, QSize cells, double cellAspect)
{
    if (!cells.isValid())
        return;
    const QSize target = tools::CompleteCellSize(cells, picture.image().size(), cellAspect);
    if (target == picture.image().size())
        return;
    // Area averaging when shrinking, so each cell gets the colour of its
    // whole patch of the picture.
    picture.setImage(picture.image().scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

} // namespace convert
