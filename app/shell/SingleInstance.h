#pragma once

// Tells whether another copy of the program is running, through a lock file
// in the user's runtime folder that the running copy holds. The lock of a
// copy that crashed is taken over, since its process is gone.

#include <QLockFile>
#include <QString>

#include <memory>

namespace shell {

class SingleInstance {
public:
    SingleInstance();
    ~SingleInstance();
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;

    // Tries to take the lock; true when another running copy holds it.
    // A copy that goes on anyway runs without the lock.
    bool anotherIsRunning();
    bool holdsLock() const;
    // Gives the lock up.
    void release();

    static QString lockPath();

private:
    std::unique_ptr<QLockFile> lock_;
};

} // namespace shell
