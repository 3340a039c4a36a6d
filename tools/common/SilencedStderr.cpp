/*
 * Points stderr at /dev/null for the object's lifetime, keeping a copy of the real stderr at
 * descriptor 3 or above for interrupt messages and for putting it back.
 */
#include "tools/common/SilencedStderr.h"

#include "tools/common/ToolSignals.h"

#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace tools {

SilencedStderr::SilencedStderr() : saved_(::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3))
{
    // Text already buffered must reach the real stderr, not /dev/null.
    std::fflush(stderr);
    SetInterruptMessageFd(original());
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null >= 0) {
        ::dup2(null, STDERR_FILENO);
        ::close(null);
    }
}

SilencedStderr::~SilencedStderr()
{
    std::fflush(stderr);
    if (saved_ >= 0) {
        ::dup2(saved_, STDERR_FILENO);
        SetInterruptMessageFd(STDERR_FILENO);
        ::close(saved_);
    }
}

int SilencedStderr::original() const { return saved_ >= 0 ? saved_ : STDERR_FILENO; }

} // namespace tools
