#include "PictureInput.h"

#include "tools/common/ToolValues.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <cstdio>

namespace convert {

namespace {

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

// A JPEG that will be shrunk a lot is decoded at a fraction of its size
// (the decoder skips the detail), still at least twice the cells, so the
// final shrink has enough to average.
void decodeSmaller(QImageReader &reader, QSize cells, double cellAspect)
{
    if (!cells.isValid() || reader.format() != "jpeg")
        return;
    const QSize full = reader.size();
    const QSize wanted = tools::CompleteCellSize(cells, full, cellAspect) * 2;
    if (full.isEmpty() || wanted.width() > full.width() / 2 || wanted.height() > full.height() / 2)
        return;
    reader.setQuality(100); // smooth scaling inside the decoder
    reader.setScaledSize(wanted);
}

// As a picture file is read: an icon gives its largest image, a GIF its
// first frame.
QImage readImage(QIODevice &device, QSize cells, double cellAspect)
{
    const QByteArray format = formatOf(device);
    QImageReader reader(&device, format);
    reader.setDecideFormatFromContent(format.isEmpty());
    reader.setAutoDetectImageFormat(format.isEmpty());
    decodeSmaller(reader, cells, cellAspect);
    if (reader.format() != "ico")
        return reader.read();
    QImage largest;
    do {
        const QImage image = reader.read();
        if (image.width() * static_cast<qint64>(image.height()) >
            largest.width() * static_cast<qint64>(largest.height()))
            largest = image;
    } while (reader.jumpToNextImage());
    return largest;
}

} // namespace

QString LoadPicture(const QString &input, platform::Surface &picture, QSize cells, double cellAspect)
{
    if (input != u"-") {
        if (!QFileInfo::exists(input))
            return QStringLiteral("cannot read picture '%1': no such file").arg(input);
        QFile file(input);
        if (!file.open(QIODevice::ReadOnly))
            return QStringLiteral("cannot read picture '%1': %2").arg(input, file.errorString());
        const QImage image = readImage(file, cells, cellAspect);
        if (image.isNull())
            return notAPicture(input);
        picture.setImage(image);
        return QString();
    }
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        return QStringLiteral("cannot read standard input");
    QBuffer buffer;
    buffer.setData(in.readAll());
    buffer.open(QIODevice::ReadOnly);
    const QImage image = readImage(buffer, cells, cellAspect);
    if (image.isNull())
        return notAPicture(QStringLiteral("-"));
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
