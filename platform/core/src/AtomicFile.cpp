#include <platform/AtomicFile.h>

#include <platform/LinkTarget.h>

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

using Step = AtomicFile::Step;

// No step fails unless a test asks for it.
std::atomic<int> gFailingStep{-1};

bool failsForTesting(Step step) { return gFailingStep.load() == static_cast<int>(step); }

constexpr int kNameMax = NAME_MAX;
const QString kSuffix = QStringLiteral(".XXXXXX.part");

// Why the last replacement on this thread failed.
thread_local int tLastError = 0;

// Where the replacement really goes: a link is followed to the path it
// names, existing or not, so the link itself stays.
LinkTarget finalTarget(const QString &path) { return LinkTarget::resolve(path); }

QByteArray uniqueName(const QByteArray &pattern)
{
    static const char kDigits[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray name = pattern;
    const qsizetype at = name.lastIndexOf("XXXXXX");
    for (qsizetype i = at; i >= 0 && i < at + 6; ++i)
        name[i] = kDigits[QRandomGenerator::global()->bounded(static_cast<int>(sizeof kDigits - 1))];
    return name;
}

// Opened with mode 0666 so that the umask gives a new file the user's
// default permissions, as a file made by the shell would get.
int createTemporary(const QByteArray &pattern, QByteArray &name)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = uniqueName(pattern);
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool writeAll(int fd, QByteArrayView bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// The replaced file's mode and owner carry over; a change of owner works
// only for the superuser and is not needed otherwise.
bool keepAttributes(int fd, const struct stat &old)
{
    if ((old.st_uid != ::geteuid() || old.st_gid != ::getegid()) && ::fchown(fd, old.st_uid, old.st_gid) != 0) {
        // An ordinary user keeps the file as their own, like any editor.
    }
    return ::fchmod(fd, old.st_mode & 07777) == 0;
}

// The rename itself is made durable too; a failure here no longer puts
// the data at risk, so it is not reported.
void syncFolder(const QByteArray &file)
{
    const qsizetype slash = file.lastIndexOf('/');
    const QByteArray folder = slash > 0 ? file.left(slash) : slash == 0 ? QByteArray("/") : QByteArray(".");
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    if (::fsync(fd) != 0) {
        // See above.
    }
    ::close(fd);
}

class Replacement {
public:
    explicit Replacement(QByteArray target) : target_(std::move(target)) {}
    Replacement(const Replacement &) = delete;
    Replacement &operator=(const Replacement &) = delete;
    ~Replacement()
    {
        if (fd_ >= 0)
            ::close(fd_);
        if (!temporary_.isEmpty())
            ::unlink(temporary_.constData());
    }

    bool run(const QByteArray &pattern, QByteArrayView bytes)
    {
        struct stat old {};
        const bool exists = ::stat(target_.constData(), &old) == 0;
        if (exists && !S_ISREG(old.st_mode))
            return failed(S_ISDIR(old.st_mode) ? EISDIR : EINVAL);
        if (failsForTesting(Step::Create))
            return failed(ENOSPC);
        fd_ = createTemporary(pattern, temporary_);
        if (fd_ < 0) {
            temporary_.clear();
            return failed(errno);
        }
        if (exists && !keepAttributes(fd_, old))
            return failed(errno);
        if (failsForTesting(Step::Write))
            return failed(ENOSPC);
        errno = 0;
        if (!writeAll(fd_, bytes))
            return failed(errno == 0 ? ENOSPC : errno);
        if (failsForTesting(Step::Sync))
            return failed(EIO);
        if (::fsync(fd_) != 0)
            return failed(errno);
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0)
            return failed(errno);
        if (failsForTesting(Step::Close))
            return failed(EIO);
        if (failsForTesting(Step::Rename))
            return failed(EACCES);
        if (::rename(temporary_.constData(), target_.constData()) != 0)
            return failed(errno);
        temporary_.clear();
        syncFolder(target_);
        return true;
    }

private:
    static bool failed(int error)
    {
        tLastError = error;
        return false;
    }

    QByteArray target_;
    QByteArray temporary_;
    int fd_ = -1;
};

} // namespace

QString AtomicFile::temporaryTemplate(const QString &path)
{
    const QFileInfo info(finalTarget(path).path);
    // Beside the target, so that the rename stays on one file system.
    if (QFile::encodeName(info.fileName() + kSuffix).size() <= kNameMax)
        return info.filePath() + kSuffix;
    return info.path() + QStringLiteral("/.glyphmoor") + kSuffix;
}

bool AtomicFile::replace(const QString &path, QByteArrayView bytes)
{
    tLastError = 0;
    if (path.isEmpty()) {
        tLastError = ENOENT;
        return false;
    }
    const LinkTarget target = finalTarget(path);
    if (target.error != 0) {
        tLastError = target.error;
        return false;
    }
    Replacement replacement(QFile::encodeName(target.path));
    return replacement.run(QFile::encodeName(temporaryTemplate(target.path)), bytes);
}

bool AtomicFile::replaceable(const QString &path)
{
    struct stat old {};
    return !path.isEmpty() && (::stat(QFile::encodeName(path).constData(), &old) != 0 || S_ISREG(old.st_mode));
}

QString AtomicFile::beginStaged(const QString &path)
{
    tLastError = 0;
    if (!replaceable(path) || failsForTesting(Step::Create))
        return QString();
    const LinkTarget resolved = finalTarget(path);
    if (resolved.error != 0) {
        tLastError = resolved.error;
        return QString();
    }
    const QByteArray target = QFile::encodeName(resolved.path);
    struct stat old {};
    const bool exists = ::stat(target.constData(), &old) == 0;
    QByteArray name;
    const int fd = createTemporary(QFile::encodeName(temporaryTemplate(resolved.path)), name);
    if (fd < 0)
        return QString();
    const bool ok = !exists || keepAttributes(fd, old);
    ::close(fd);
    if (!ok) {
        ::unlink(name.constData());
        return QString();
    }
    return QFile::decodeName(name);
}

bool AtomicFile::finishStaged(const QString &temporary, const QString &path)
{
    const QByteArray name = QFile::encodeName(temporary);
    const LinkTarget resolved = finalTarget(path);
    const QByteArray target = QFile::encodeName(resolved.path);
    // The writer checked every write and its close. Neither the data nor
    // the folder is forced to the disk (as the tools' outputs are not): the
    // rename alone keeps the old file whole until the new one is complete,
    // and a sync would cost more than a small conversion.
    bool ok = resolved.error == 0 && !failsForTesting(Step::Sync);
    ok = ok && !failsForTesting(Step::Rename) && ::rename(name.constData(), target.constData()) == 0;
    if (!ok)
        ::unlink(name.constData());
    return ok;
}

void AtomicFile::discardStaged(const QString &temporary)
{
    if (!temporary.isEmpty())
        ::unlink(QFile::encodeName(temporary).constData());
}

QString AtomicFile::lastError() { return tLastError == 0 ? QString() : ErrorText(tLastError); }

void AtomicFile::failStepForTesting(std::optional<Step> step)
{
    gFailingStep.store(step ? static_cast<int>(*step) : -1);
}

} // namespace platform
