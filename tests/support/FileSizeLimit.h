#pragma once

#include <csignal>
#include <sys/resource.h>

// Makes every write past `bytes` bytes of a file fail while it lives, which
// is how a nearly full disk looks to the program (with SIGXFSZ ignored the
// write fails with EFBIG instead of ending the process); unlike a folder
// without write rights or a tiny tmpfs, it needs no root and holds for
// root too. See WriteFault.h for the steps a size limit cannot reach.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};
