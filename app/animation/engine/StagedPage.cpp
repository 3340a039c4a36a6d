#include "animation/engine/StagedPage.h"

#include <platform/AtomicFile.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace animation {

namespace {

// A link is written through: the file it names is what gets replaced.
QString finalTarget(const QString &path)
{
    const QFileInfo info(path);
    return info.isSymLink() && info.exists() ? info.canonicalFilePath() : path;
}

bool syncFile(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

mode_t currentUmask()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

} // namespace

StagedPage::StagedPage(const QString &target) : target_(finalTarget(target))
{
    // Beside the target, so the rename stays on one file system.
    QTemporaryFile part(platform::AtomicFile::temporaryTemplate(target_));
    if (part.open()) {
        part.setAutoRemove(false);
        part_ = part.fileName();
    }
}

StagedPage::~StagedPage()
{
    if (!part_.isEmpty())
        QFile::remove(part_);
}

bool StagedPage::commit()
{
    if (part_.isEmpty() || !syncFile(part_))
        return false;
    // A replaced page keeps its mode; a new one gets the user's default.
    struct stat old {};
    const mode_t mode =
        ::stat(QFile::encodeName(target_).constData(), &old) == 0 ? old.st_mode & 07777 : 0666 & ~currentUmask();
    if (::chmod(QFile::encodeName(part_).constData(), mode) != 0)
        return false;
    if (std::rename(QFile::encodeName(part_).constData(), QFile::encodeName(target_).constData()) != 0)
        return false;
    part_.clear();
    return true;
}

} // namespace animation
