#include <platform/LinkTarget.h>

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// As many links as the kernel follows in one path lookup.
constexpr int kMaxLinks = 40;

} // namespace

QString ErrorText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QString LinkTarget::errorText() const { return ErrorText(error); }

LinkTarget LinkTarget::resolve(const QString &path)
{
    QString current = path;
    for (int hop = 0; hop <= kMaxLinks; ++hop) {
        const QByteArray name = QFile::encodeName(current);
        struct stat info {};
        if (::lstat(name.constData(), &info) != 0) {
            // A loop among the folders of the path; anything else (a
            // missing file, a missing folder, no right to look) is for the
            // write itself to find and report.
            if (errno == ELOOP)
                return {current, ELOOP};
            return {current, 0};
        }
        if (!S_ISLNK(info.st_mode))
            return {current, 0};
        char target[PATH_MAX];
        const ssize_t length = ::readlink(name.constData(), target, sizeof target);
        if (length < 0 || length >= static_cast<ssize_t>(sizeof target))
            return {current, length < 0 ? errno : ENAMETOOLONG};
        const QString next = QFile::decodeName(QByteArray(target, length));
        // A relative target is relative to the folder that holds the link.
        current = next.startsWith(u'/') ? next : QFileInfo(current).path() + u'/' + next;
    }
    return {path, ELOOP};
}

} // namespace platform
