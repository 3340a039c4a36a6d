#include "tools/common/OutputTarget.h"

#include "tools/common/ToolFiles.h"

#include <platform/LinkTarget.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tools {

namespace {

bool copyInto(const QString &path, QFile &out)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    while (!in.atEnd()) {
        const QByteArray block = in.read(1 << 20);
        if (block.isEmpty() || out.write(block) != block.size())
            return false;
    }
    return true;
}

bool isStream(const QFileInfo &info) { return info.exists() && !info.isFile() && !info.isDir(); }

} // namespace

OutputTarget::OutputTarget(QString output, QString tool) : output_(std::move(output)), tool_(std::move(tool)) {}

OutputTarget::~OutputTarget() = default;

QString OutputTarget::check(const QStringList &inputs) const
{
    if (toStandardOutput())
        return QString();
    // A loop of links can never be written; a link that leads nowhere is
    // written through (prepare), creating the file it names.
    if (const platform::LinkTarget link = platform::LinkTarget::resolve(output_); link.error != 0)
        return link.errorText();
    const QFileInfo out(output_);
    if (out.isDir())
        return QStringLiteral("is a folder");
    if (!out.exists())
        return QString();
    const QString target = out.canonicalFilePath();
    for (const QString &input : inputs)
        if (input != u"-" && QFileInfo(input).canonicalFilePath() == target)
            return QStringLiteral("the output is the input picture");
    // Refused as opening it for writing would be, though the folder would
    // let a rename replace it.
    if (!out.isWritable())
        return QStringLiteral("Permission denied");
    return QString();
}

bool OutputTarget::prepare(QString &error, Writing writing)
{
    // A link is written through: its target, found once, is what gets
    // replaced (or created, when the link leads nowhere yet), and the link
    // stays.
    const platform::LinkTarget link = platform::LinkTarget::resolve(output_);
    if (link.error != 0) {
        error = QStringLiteral("cannot write '%1': %2").arg(output_, link.errorText());
        return false;
    }
    if (link.isLink(output_)) {
        linkName_ = output_;
        output_ = link.path;
    }
    const QFileInfo info(output_);
    const bool stream = toStandardOutput() || isStream(info);
    if (stream && writing == Writing::Streamed && !toStandardOutput()) {
        direct_ = true;
        return true;
    }
    QString pattern;
    if (stream) {
        copied_ = true;
        pattern = QDir::tempPath() + u'/' + tool_ + QStringLiteral("-XXXXXX.part");
    } else {
        // Same folder, same file system: the rename is one step. A name
        // near the file system's limit gets a short temporary name.
        const QString suffix = QStringLiteral(".XXXXXX.part");
        const bool longName = QFile::encodeName(info.fileName() + suffix).size() > 255;
        pattern = longName ? info.absolutePath() + QStringLiteral("/.") + tool_ + suffix : output_ + suffix;
    }
    // No signal ends the run between the file's creation and its guard.
    const EndingSignalsHeld held;
    part_ = std::make_unique<QTemporaryFile>(pattern);
    if (!part_->open()) {
        error = QStringLiteral("cannot write '%1'%2: %3").arg(output_, namedBy(), part_->errorString());
        part_.reset();
        return false;
    }
    partGuard_.guard(part_->fileName());
    part_->close();
    return true;
}

QString OutputTarget::namedBy() const
{
    return linkName_.isEmpty() ? QString() : QStringLiteral(" (named by the link '%1')").arg(linkName_);
}

QString OutputTarget::partPath() const
{
    if (direct_)
        return output_;
    return part_ ? part_->fileName() : QString();
}

bool OutputTarget::commit(QString &error)
{
    if (direct_)
        return true;
    const QString part = partPath();
    if (copied_) {
        errno = 0;
        const bool copied = toStandardOutput() ? copyToStandardOutput(part) : [&] {
            QFile out(output_);
            return out.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && copyInto(part, out);
        }();
        if (!copied) {
            const QString cause = QString::fromLocal8Bit(std::strerror(errno == 0 ? EIO : errno));
            error = toStandardOutput() ? QStringLiteral("cannot write to standard output: %1").arg(cause)
                                       : QStringLiteral("cannot write '%1': %2").arg(output_, cause);
        }
        return copied;
    }
    // A replaced file keeps its mode; a new one gets the user's default.
    const QFileInfo old(output_);
    QFile::setPermissions(part, old.exists() ? old.permissions() : DefaultFilePermissions());
    // rename(2) replaces an existing OUTPUT in one step.
    if (::rename(QFile::encodeName(part).constData(), QFile::encodeName(output_).constData()) != 0) {
        error = QStringLiteral("cannot write '%1'%2: %3")
                    .arg(output_, namedBy(), QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    partGuard_.release();
    part_->setAutoRemove(false);
    return true;
}

bool OutputTarget::copyToStandardOutput(const QString &path)
{
    QFile out;
    return out.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered) && copyInto(path, out);
}

} // namespace tools
