/*
 * Finds the size of the terminal an output goes to. Standard output is checked with isatty
 * directly, while a named path is opened just long enough to ask. sizeOf asks the kernel for the
 * window size and falls back to COLUMNS and LINES through EnvironmentCount.
 */
#include "tools/common/ToolTerminal.h"

#include <QFile>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace tools {

int EnvironmentCount(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    // ok is false when the variable is unset or not a number, so those cases, like 0 or a negative
    // value such as COLUMNS=0, give the fallback.
    return ok && value > 0 ? value : fallback;
}

namespace {

QSize sizeOf(int fd)
{
    winsize window = {};
    // A failed ioctl, or either side reported as 0, counts as no answer, so a 0 x 0 window falls
    // back to the environment.
    if (::ioctl(fd, TIOCGWINSZ, &window) == 0 && window.ws_col > 0 && window.ws_row > 0)
        return QSize(window.ws_col, window.ws_row);
    return QSize(EnvironmentCount("COLUMNS", 80), EnvironmentCount("LINES", 24));
}

} // namespace

std::optional<QSize> TerminalSize(const QString &output)
{
    if (output == u"-")
        return ::isatty(STDOUT_FILENO) ? std::optional(sizeOf(STDOUT_FILENO)) : std::nullopt;
    // Opened without blocking, so a FIFO with no writer is only looked at.
    const int fd = ::open(QFile::encodeName(output).constData(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::optional<QSize> size;
    // Only a terminal gets a size; once the open has succeeded, the descriptor is closed on every
    // path.
    if (::isatty(fd))
        size = sizeOf(fd);
    ::close(fd);
    return size;
}

} // namespace tools
