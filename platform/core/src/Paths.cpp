/*
 * Finds the program's own folder and a per-user data folder, falling back step by step when Qt
 * gives no answer.
 */
#include <platform/Paths.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>

namespace platform {

QString Paths::programFolder()
{
    QString folder;
    if (QCoreApplication::instance())
        folder = QCoreApplication::applicationDirPath();
    else
        folder = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', 0, -2);
    if (folder.isEmpty())
        folder = QDir::currentPath();
    return folder;
}

QString Paths::windowsDir()
{
    QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty())
        data = QDir::homePath() + QStringLiteral("/.local/share");
    const QString folder = data + QStringLiteral("/Glyphmoor");
    // Only a newly created folder is restricted to its owner; an existing one keeps its
    // permissions.
    if (!QFileInfo::exists(folder)) {
        QDir().mkpath(folder);
        ::chmod(QFile::encodeName(folder).constData(), 0700);
    }
    return folder;
}

} // namespace platform
