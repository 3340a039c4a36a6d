#pragma once

// The conversion host of the command line: the custom text comes from the
// options and progress goes to a bar on stderr. Interrupts end the process
// (tools/common/ToolSignals.h).

#include "conversion/engine/ConversionHost.h"

#include <QString>

namespace convert {

class ConsoleHost : public conversion::ConversionHost {
public:
    ConsoleHost(QString customText, bool showProgress);
    ~ConsoleHost() override;

    void setStatusText(const QString &) override {}
    QString customText() const override { return text_; }
    void rowStarting(int row, int rows) override;

private:
    void drawBar(int percent);
    void clearBar();

    QString text_;
    bool showProgress_;
    int shownPercent_ = -1;
};

} // namespace convert
