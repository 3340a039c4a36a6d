#include "OutputTarget.h"

#include "tools/common/ToolFiles.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace convert {

OutputTarget::OutputTarget(QString output) : output_(std::move(output)) {}

bool OutputTarget::prepare(QString &error)
{
    const QFileInfo info(output_);
    // A link is written through: its target, found once, is what gets
    // replaced, and the link stays.
    if (info.isSymLink() && info.exists())
        output_ = info.canonicalFilePath();
    // A FIFO or a device (/dev/stdout, /dev/null) is written straight into;
    // only a regular file may be replaced by a rename.
    if (info.exists() && !info.isFile() && !info.isDir()) {
        direct_ = true;
        return true;
    }
    // Same folder, same file system: the rename is one step.
    // A name near the file system's limit gets a short temporary name.
    const QString suffix = QStringLiteral(".XXXXXX.part");
    const bool longName = QFile::encodeName(info.fileName() + suffix).size() > 255;
    part_ = std::make_unique<QTemporaryFile>(longName ? info.absolutePath() + QStringLiteral("/.gmr-convert") + suffix
                                                      : output_ + suffix);
    if (!part_->open()) {
        error = QStringLiteral("cannot write '%1': %2").arg(output_, part_->errorString());
        return false;
    }
    part_->close();
    return true;
}

QString OutputTarget::partPath() const
{
    if (direct_)
        return output_;
    return part_ ? part_->fileName() : QString();
}

bool OutputTarget::commit()
{
    if (direct_)
        return true;
    const QString part = partPath();
    // A replaced file keeps its mode; a new one gets the user's default.
    const QFileInfo old(output_);
    QFile::setPermissions(part, old.exists() ? old.permissions() : tools::DefaultFilePermissions());
    // rename(2) replaces an existing OUTPUT in one step.
    if (::rename(QFile::encodeName(part).constData(), QFile::encodeName(output_).constData()) != 0)
        return false;
    part_->setAutoRemove(false);
    return true;
}

bool OutputTarget::copyToStandardOutput(const QString &path)
{
    QFile in(path);
    QFile out;
    if (!in.open(QIODevice::ReadOnly) || !out.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    while (!in.atEnd()) {
        const QByteArray block = in.read(1 << 20);
        if (block.isEmpty() || out.write(block) != block.size())
            return false;
    }
    return true;
}

} // namespace convert
