/*
 * Points Qt and the XDG folders at a fresh temporary tree, so tests keep their settings, data,
 * cache and runtime files under one folder.
 */
#include <platform/testing/TestEnvironment.h>

#include <QDir>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>
#include <sys/stat.h>

namespace platform::testing {

namespace {
// Owns the tree, and destroying it removes the folder. A second prepareEnvironment call swaps in a
// new tree.
std::unique_ptr<QTemporaryDir> gRoot;

void pointAt(const char *variable, const QString &folder, bool privateFolder)
{
    QDir().mkpath(folder);
    // Only the runtime folder is made owner-only (0700), which is the mode XDG requires of it.
    if (privateFolder)
        ::chmod(QFile::encodeName(folder).constData(), 0700);
    ::setenv(variable, QFile::encodeName(folder).constData(), 1);
}
} // namespace

void prepareEnvironment()
{
    // Uses the offscreen platform unless the caller has already chosen one.
    if (!std::getenv("QT_QPA_PLATFORM"))
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    gRoot = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/glyphmoor-test-XXXXXX"));
    const QString root = gRoot->path();
    pointAt("XDG_RUNTIME_DIR", root + QStringLiteral("/runtime"), true);
    pointAt("XDG_CONFIG_HOME", root + QStringLiteral("/config"), false);
    pointAt("XDG_DATA_HOME", root + QStringLiteral("/data"), false);
    pointAt("XDG_CACHE_HOME", root + QStringLiteral("/cache"), false);
}

QString testRoot() { return gRoot ? gRoot->path() : QString(); }

} // namespace platform::testing
