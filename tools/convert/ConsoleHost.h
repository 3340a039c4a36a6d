#pragma once

// The conversion host of the command line: progress goes to a bar on
// stderr. Interrupts end the process (tools/common/ToolSignals.h).

#include "common/RunHost.h"

#include <QString>

namespace convert {

class ConsoleHost : public common::RunHost {
public:
    explicit ConsoleHost(bool showProgress);
    ~ConsoleHost() override;

    void setStatusText(const QString &) override {}
    void rowStarting(int row, int rows) override;

private:
    void drawBar(int percent);
    void clearBar();

    bool showProgress_;
    int shownPercent_ = -1;
};

} // namespace convert
