/*
 * File helpers built directly on system calls: the default mode a new file would get under the
 * umask, a write loop that retries interrupted writes, a whole-file write whose every step reports
 * the system's reason, and folder creation by exact native bytes.
 */
#include "tools/common/ToolFiles.h"

#include "tools/common/ToolNames.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tools {

QFileDevice::Permissions DefaultFilePermissions()
{
    // The umask can only be read by setting it, so it is set to 0 and put straight back. A umask
    // of 022 gives 0644: read and write for the owner, read for group and others.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const mode_t mode = 0666 & ~mask;
    QFileDevice::Permissions p;
    if (mode & S_IRUSR)
        p |= QFileDevice::ReadOwner | QFileDevice::ReadUser;
    if (mode & S_IWUSR)
        p |= QFileDevice::WriteOwner | QFileDevice::WriteUser;
    if (mode & S_IRGRP)
        p |= QFileDevice::ReadGroup;
    if (mode & S_IWGRP)
        p |= QFileDevice::WriteGroup;
    if (mode & S_IROTH)
        p |= QFileDevice::ReadOther;
    if (mode & S_IWOTH)
        p |= QFileDevice::WriteOther;
    return p;
}

bool WriteAll(int fd, QByteArrayView bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, static_cast<std::size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write that takes nothing without a reason is a full disk.
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        done += n;
    }
    return true;
}

bool WriteWholeFile(const QString &path, QByteArrayView bytes, QString &cause)
{
    const auto failed = [&cause](int error) {
        cause = QString::fromLocal8Bit(std::strerror(error));
        return false;
    };
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return failed(errno);
    if (!WriteAll(fd, bytes)) {
        // Saved before close, which may change errno.
        const int error = errno;
        ::close(fd);
        return failed(error);
    }
    if (::close(fd) != 0)
        return failed(errno);
    return true;
}

bool MakeFolders(const QString &path)
{
    const QByteArray native = NativeName(path);
    struct stat info {};
    // Each prefix that ends before a slash is made in turn; the first slash is skipped, so "/a/b"
    // tries "/a" and never "". Failures here are ignored, and the last mkdir and the stat decide
    // the result.
    for (qsizetype slash = native.indexOf('/', 1); slash > 0; slash = native.indexOf('/', slash + 1))
        ::mkdir(native.left(slash).constData(), 0777);
    if (::mkdir(native.constData(), 0777) != 0 && errno != EEXIST)
        return false;
    // An existing name counts only when it is a folder, so a file in the way gives false.
    return ::stat(native.constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace tools
