#include "shell/SingleInstance.h"

#include <QDir>
#include <QStandardPaths>

namespace shell {

SingleInstance::SingleInstance() = default;
SingleInstance::~SingleInstance() = default;

QString SingleInstance::lockPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder + QStringLiteral("/Glyphmoor.lock");
}

bool SingleInstance::anotherIsRunning()
{
    if (!lock_) {
        lock_ = std::make_unique<QLockFile>(lockPath());
        // Only a dead owner makes a lock stale: a copy may run for days.
        lock_->setStaleLockTime(0);
    }
    if (lock_->isLocked() || lock_->tryLock(0))
        return false;
    // A lock that cannot even be written (no runtime folder) is not a sign
    // of another copy.
    return lock_->error() == QLockFile::LockFailedError;
}

void SingleInstance::release() { lock_.reset(); }

bool SingleInstance::holdsLock() const { return lock_ && lock_->isLocked(); }

} // namespace shell
