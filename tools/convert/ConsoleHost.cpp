/*
 * Draws a 40-column progress bar on stderr as rows start, redrawing only when the whole percent
 * changes. clearBar, also run on destruction, erases it so later messages start on a clean line.
 */
#include "ConsoleHost.h"

#include <cstdio>
#include <utility>

namespace convert {

ConsoleHost::ConsoleHost(bool showProgress) : showProgress_(showProgress) {}

ConsoleHost::~ConsoleHost() { clearBar(); }

void ConsoleHost::rowStarting(int row, int rows)
{
    if (!showProgress_)
        return;
    // row is widened to long long so that row * 100 cannot overflow; rows must be above 0.
    const int percent = static_cast<int>(static_cast<long long>(row) * 100 / rows);
    if (percent != shownPercent_)
        drawBar(percent);
}

void ConsoleHost::drawBar(int percent)
{
    constexpr int kWidth = 40;
    shownPercent_ = percent;
    char bar[kWidth + 1];
    // Example: 55 percent fills 22 of the 40 columns.
    const int filled = percent * kWidth / 100;
    for (int i = 0; i < kWidth; ++i)
        bar[i] = i < filled ? '#' : '.';
    bar[kWidth] = '\0';
    std::fprintf(stderr, "\r[%s] %3d%%", bar, percent);
    std::fflush(stderr);
}

void ConsoleHost::clearBar()
{
    // Only a bar that was drawn is erased; resetting shownPercent_ lets the next row draw it
    // again.
    if (showProgress_ && shownPercent_ >= 0) {
        std::fputs("\r\033[K", stderr);
        std::fflush(stderr);
        shownPercent_ = -1;
    }
}

} // namespace convert
