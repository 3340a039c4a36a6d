#pragma once

// Where a test saves a picture of a window for a person to look at: the
// folder named by GLYPHMOOR_GRAB_DIR when set (to keep them after the run),
// else "screenshots" under the test process's own temporary folder.

#include <platform/testing/TestEnvironment.h>

#include <QDir>
#include <QString>

namespace testsupport {

inline QString ScreenshotPath(const QString &name)
{
    const QByteArray chosen = qgetenv("GLYPHMOOR_GRAB_DIR");
    const QString folder = chosen.isEmpty() ? platform::testing::testRoot() + QStringLiteral("/screenshots")
                                            : QString::fromLocal8Bit(chosen);
    QDir().mkpath(folder);
    return QDir(folder).filePath(name);
}

} // namespace testsupport
