#include "tools/common/OutputTarget.h"

#include "tools/common/ToolFiles.h"
#include "tools/common/ToolNames.h"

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

// Writes all of `path` into `fd`; false with errno set when it cannot.
bool copyInto(const QString &path, int fd)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    while (!in.atEnd()) {
        const QByteArray block = in.read(1 << 20);
        if (block.isEmpty())
            return false;
        if (!WriteAll(fd, block))
            return false;
    }
    return true;
}

bool statOf(const QString &name, struct stat &info) { return ::stat(NativeName(name).constData(), &info) == 0; }

bool isStream(const QString &name)
{
    struct stat info {};
    return statOf(name, info) && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode);
}

} // namespace

OutputTarget::OutputTarget(QString output, QString tool) : output_(std::move(output)), tool_(std::move(tool))
{
    if (output_ == u"-")
        fd_ = STDOUT_FILENO;
    else if (const std::optional<int> fd = NamedDescriptor(output_))
        fd_ = *fd;
}

OutputTarget::~OutputTarget() = default;

QString OutputTarget::check(const QStringList &pictures, const QString &textFile) const
{
    // Only a file can be both read and written over; a pipe or device
    // named twice is no loss.
    struct stat out {};
    const bool outIsFile = (fd_ >= 0 ? ::fstat(fd_, &out) == 0 : statOf(output_, out)) && S_ISREG(out.st_mode);
    const auto isOutput = [&](const QString &input) {
        struct stat in {};
        return outIsFile && !input.isEmpty() && input != u"-" && statOf(input, in) && in.st_dev == out.st_dev &&
               in.st_ino == out.st_ino;
    };
    for (const QString &input : pictures)
        if (isOutput(input))
            return QStringLiteral("the output is the input picture");
    if (isOutput(textFile))
        return QStringLiteral("the output is the custom-text file");
    if (toDescriptor())
        return QString();
    // A loop of links can never be written; a link that leads nowhere is
    // written through (prepare), creating the file it names.
    if (const platform::LinkTarget link = platform::LinkTarget::resolve(output_); link.error != 0)
        return link.errorText();
    struct stat info {};
    if (!statOf(output_, info))
        return QString();
    if (S_ISDIR(info.st_mode))
        return QStringLiteral("is a folder");
    // Refused as opening it for writing would be, though the folder would
    // let a rename replace it.
    if (::access(NativeName(output_).constData(), W_OK) != 0)
        return QStringLiteral("Permission denied");
    return QString();
}

bool OutputTarget::prepare(QString &error, Writing writing)
{
    // A link is written through: its target, found once, is what gets
    // replaced (or created, when the link leads nowhere yet), and the link
    // stays.
    if (!toDescriptor()) {
        const platform::LinkTarget link = platform::LinkTarget::resolve(output_);
        if (link.error != 0) {
            error = QStringLiteral("cannot write '%1': %2").arg(output_, link.errorText());
            return false;
        }
        if (link.isLink(output_)) {
            linkName_ = output_;
            output_ = link.path;
        }
    }
    const bool stream = toDescriptor() || isStream(output_);
    if (stream && writing == Writing::Streamed && !toDescriptor()) {
        direct_ = true;
        return true;
    }
    QString pattern;
    if (stream) {
        copied_ = true;
        pattern = QDir::tempPath() + u'/' + tool_ + QStringLiteral("-XXXXXX.part");
    } else {
        // Same folder, same file system: the rename is one step. A name
        // near the file system's limit, or one Qt cannot spell, gets a
        // short temporary name.
        // Split by hand: QFileInfo would spell raw bytes as U+FFFD.
        const qsizetype slash = output_.lastIndexOf(u'/');
        const QString fileName = output_.mid(slash + 1);
        const QString folder = slash < 0 ? QStringLiteral(".") : slash == 0 ? QStringLiteral("/") : output_.left(slash);
        const QString suffix = QStringLiteral(".XXXXXX.part");
        const bool shortName = HasRawBytes(fileName) || NativeName(fileName + suffix).size() > 255;
        const QString openable = OpenablePath(folder);
        pattern = shortName ? openable + QStringLiteral("/.") + tool_ + suffix : openable + u'/' + fileName + suffix;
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
        return OpenablePath(output_);
    return part_ ? part_->fileName() : QString();
}

bool OutputTarget::commit(QString &error)
{
    if (direct_)
        return true;
    const QString part = partPath();
    if (copied_) {
        errno = 0;
        bool copied = false;
        // A reader that went away ends the run quietly (EndIfReaderGone).
        if (toDescriptor()) {
            copied = copyInto(part, fd_) || (EndIfReaderGone(fd_), false);
        } else if (const int out = ::open(NativeName(output_).constData(), O_WRONLY | O_CLOEXEC); out >= 0) {
            copied = copyInto(part, out) || (EndIfReaderGone(out), false);
            const int cause = errno;
            ::close(out);
            errno = cause;
        }
        if (!copied) {
            const QString cause = QString::fromLocal8Bit(std::strerror(errno == 0 ? EIO : errno));
            error = fd_ == STDOUT_FILENO ? QStringLiteral("cannot write to standard output: %1").arg(cause)
                                         : QStringLiteral("cannot write '%1': %2").arg(output_, cause);
        }
        return copied;
    }
    // A replaced file keeps its mode; a new one gets the user's default.
    const QByteArray target = NativeName(output_);
    const QByteArray partName = QFile::encodeName(part);
    if (struct stat old {}; ::stat(target.constData(), &old) == 0)
        ::chmod(partName.constData(), old.st_mode & 07777);
    else
        QFile::setPermissions(part, DefaultFilePermissions());
    // rename(2) replaces an existing OUTPUT in one step.
    if (::rename(partName.constData(), target.constData()) != 0) {
        error = QStringLiteral("cannot write '%1'%2: %3")
                    .arg(output_, namedBy(), QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    partGuard_.release();
    part_->setAutoRemove(false);
    return true;
}

bool OutputTarget::copyToDescriptor(const QString &path, int fd) { return copyInto(path, fd); }

} // namespace tools
