/*
 * Finds a short cause for a picture a tool failed to read by retrying each step in turn (kind of
 * file, opening, format detection, full decode) and stopping at the first that fails.
 */
#include "tools/common/PictureProblem.h"

#include "tools/common/SilencedStderr.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <cerrno>
#include <cstring>

namespace tools {

QString PictureProblem(const QString &path)
{
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return info.isDir() ? QString::fromLocal8Bit(std::strerror(EISDIR)) : QStringLiteral("not a regular file");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    // The decoders' own messages are silenced for this probe.
    const SilencedStderr quiet;
    QImageReader reader(&file);
    if (!reader.canRead())
        return QStringLiteral("not a JPG, BMP, GIF, ICO or PNG picture");
    const QString format = QString::fromLatin1(reader.format()).toUpper();
    if (reader.read().isNull())
        return QStringLiteral("broken or truncated %1 picture (%2)").arg(format, reader.errorString());
    // Every step worked this time, so no cause more exact than "unreadable" can be named.
    return QStringLiteral("unreadable");
}

} // namespace tools
