/*
 * read() decodes the whole file, splits it into lines and drops the blank ones; write() builds
 * UTF-8 with CR LF after each path and replaces the file in one step.
 */
#include "animation/engine/ImageListFile.h"

#include <platform/AtomicFile.h>
#include <platform/Cp936.h>

#include <QFile>
#include <QStringDecoder>

namespace animation::ImageListFile {

namespace {

QString decode(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    // A single invalid UTF-8 sequence sends the whole file through code page 936; the two are
    // never mixed.
    return utf8.hasError() ? platform::cp936::decode(bytes) : text;
}

} // namespace

std::optional<QStringList> read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QStringList pictures;
    for (QString line : decode(file.readAll()).split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        // Only whitespace-only lines are dropped; kept lines are not trimmed.
        if (!line.trimmed().isEmpty())
            pictures.append(line);
    }
    return pictures;
}

bool write(const QString &path, const QStringList &pictures)
{
    QByteArray bytes;
    for (const QString &picture : pictures)
        bytes += picture.toUtf8() + QByteArrayLiteral("\r\n");
    return platform::AtomicFile::replace(path, bytes);
}

} // namespace animation::ImageListFile
