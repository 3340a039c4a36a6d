#pragma once

// The conversion host of the command line: the custom text comes from the
// options, progress goes to a bar on stderr, and an interrupt (Ctrl+C)
// becomes a stop request.

#include "conversion/engine/ConversionHost.h"

#include <QString>

namespace convert {

class ConsoleHost : public conversion::ConversionHost {
public:
    ConsoleHost(QString customText, bool showProgress);
    ~ConsoleHost() override;

    void setStatusText(const QString &) override {}
    QString customText() const override { return text_; }
    void yield() override;
    void rowStarting(int row, int rows) override;

    // Catches SIGINT and SIGTERM so the run can stop and clean up.
    static void installInterruptHandler();
    static bool interrupted();

private:
    void drawBar(int percent);
    void clearBar();

    QString text_;
    bool showProgress_;
    int shownPercent_ = -1;
};

} // namespace convert
