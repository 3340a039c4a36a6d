#include "common/ArtLibraryFiles.h"

#include "common/FileNameRule.h"

#include <platform/Cp936.h>
#include <platform/TextFile.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace common {

namespace {
const QString kExtension = QStringLiteral(".txt");

QByteArray nativePath(const QString &path) { return QFile::encodeName(path); }

// Writes all of bytes at the end of fd; on a short or failed write the file
// is cut back to the size it had, so no fragment stays behind.
bool appendWhole(int fd, const QByteArray &bytes)
{
    struct stat before {};
    if (::fstat(fd, &before) != 0)
        return false;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (::ftruncate(fd, before.st_size) != 0) {
                // Nothing more can be done; the caller reports the failure.
            }
            return false;
        }
        done += written;
    }
    return ::fsync(fd) == 0;
}

// An entry that is already there may carry a name the rule would refuse
// today (made by another program); it still has to name a file directly
// in the folder.
bool namesFileInFolder(const QString &name)
{
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') && !name.contains(QChar(0));
}
} // namespace

ArtLibraryFiles::ArtLibraryFiles(QString folder) : folder_(std::move(folder)) {}

QString ArtLibraryFiles::artFilePath(const QString &name) const { return folder_ + u'/' + name + kExtension; }

QString ArtLibraryFiles::favoritesFolder() const { return folder_ + QStringLiteral("/MyFavor"); }

QString ArtLibraryFiles::favoritesPath() const { return favoritesFolder() + QStringLiteral("/Favorite.txt"); }

QString ArtLibraryFiles::ForbiddenChars() { return FileNameRule::ForbiddenChars(); }

bool ArtLibraryFiles::HasForbiddenChar(const QString &name) { return FileNameRule::HasForbiddenChar(name); }

bool ArtLibraryFiles::IsAcceptableName(const QString &name) { return FileNameRule::IsAcceptable(name, kExtension); }

QStringList ArtLibraryFiles::listNames() const
{
    // Hidden files (names with a leading dot) stay out, as the listing
    // leaves out hidden and system files.
    const QDir dir(folder_);
    const QStringList files =
        dir.entryList({QStringLiteral("*") + kExtension}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    QStringList names;
    names.reserve(files.size());
    for (const QString &file : files)
        if (file.endsWith(kExtension))
            names << file.chopped(kExtension.size());
    return names;
}

bool ArtLibraryFiles::artFileExists(const QString &name) const { return QFileInfo::exists(artFilePath(name)); }

bool ArtLibraryFiles::createEmptyArtFile(const QString &name) const
{
    if (!IsAcceptableName(name))
        return false;
    QFile file(artFilePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    file.close();
    return true;
}

bool ArtLibraryFiles::ensureFavorites() const
{
    const QString path = favoritesPath();
    if (QFileInfo(path).isFile())
        return true;
    QFile file(path);
    // Append never empties a file that appeared in the meantime.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    file.close();
    return true;
}

bool ArtLibraryFiles::appendFavorite(const QString &text) const
{
    const int fd = ::open(nativePath(favoritesPath()).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    QByteArray bytes = platform::cp936::encode(text);
    bytes.append("\r\n", 2);
    const bool ok = appendWhole(fd, bytes);
    return ::close(fd) == 0 && ok;
}

bool ArtLibraryFiles::removeArtFile(const QString &name) const
{
    if (!namesFileInFolder(name))
        return false;
    const QString path = artFilePath(name);
    if (!QFileInfo(path).isFile())
        return false;
    return QFile::remove(path);
}

bool ArtLibraryFiles::renameArtFile(const QString &oldName, const QString &newName) const
{
    if (!namesFileInFolder(oldName) || !IsAcceptableName(newName))
        return false;
    return RenameNoReplace(artFilePath(oldName), artFilePath(newName));
}

bool ArtLibraryFiles::ReadViewText(const QString &path, QString &text)
{
    if (!QFileInfo(path).isFile())
        return false;
    QString read;
    if (!platform::TextFile::readAll(path, read))
        return false;
    read.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text = read;
    return true;
}

QString ArtLibraryFiles::FileTextOfView(const QString &viewText)
{
    QString text = viewText;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\n', QStringLiteral("\r\n"));
    if (!text.endsWith(QStringLiteral("\r\n")))
        text += QStringLiteral("\r\n");
    return text;
}

bool ArtLibraryFiles::SaveViewText(const QString &path, const QString &viewText)
{
    if (path.isEmpty() || QFileInfo(path).isDir())
        return false;
    return platform::TextFile::writeAtomically(path, FileTextOfView(viewText));
}

bool ArtLibraryFiles::RenameNoReplace(const QString &from, const QString &to)
{
    const QByteArray source = nativePath(from);
    const QByteArray target = nativePath(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return false;
    return LinkThenUnlink(from, to);
}

bool ArtLibraryFiles::LinkThenUnlink(const QString &from, const QString &to)
{
    const QByteArray source = nativePath(from);
    // link refuses an existing target, so the other file is never touched.
    if (::link(source.constData(), nativePath(to).constData()) != 0)
        return false;
    return ::unlink(source.constData()) == 0;
}

} // namespace common
