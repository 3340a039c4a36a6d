#pragma once

// The conversion host of the command line: progress goes to a bar on
// stderr, and an interrupt (Ctrl+C) becomes a stop request, confirmed
// without asking.

#include "common/RunHost.h"

#include <QString>

namespace convert {

class ConsoleHost : public common::RunHost {
public:
    explicit ConsoleHost(bool showProgress);
    ~ConsoleHost() override;

    void setStatusText(const QString &) override {}
    void yield() override;
    void rowStarting(int row, int rows) override;

    // Catches SIGINT and SIGTERM so the run can stop and clean up.
    static void installInterruptHandler();
    static bool interrupted();

private:
    void drawBar(int percent);
    void clearBar();

    bool showProgress_;
    int shownPercent_ = -1;
};

} // namespace convert
