#pragma once

// One gmr-animate run: read the pictures, write the page into a temporary
// file beside OUTPUT and move it into place only when the whole page was
// written, so a failure leaves no page behind.

#include "AnimateOptions.h"
#include "FramePictures.h"

#include <common/RunHost.h>

#include <gmr/AAM.h>
#include <gmr/cDIBImage.h>

#include <memory>

namespace animate {

class AnimateCommand : public common::RunHost {
public:
    explicit AnimateCommand(AnimateOptions options);
    ~AnimateCommand() override;

    // The exit status; on failure one line has gone to stderr.
    int run();

    // Catches SIGINT and SIGTERM so the run can stop and clean up.
    static void installInterruptHandler();
    static bool interrupted();

    // RunHost
    void setStatusText(const QString &text) override;

private:
    QString graySet() const;
    int writePage(const QString &partPath);
    bool moveIntoPlace(const QString &partPath) const;
    int fail(const QString &message) const;

    AnimateOptions options_;
    FramePictures pictures_;
    std::unique_ptr<gmr::AAM> maker_;
    std::unique_ptr<gmr::cDIBImage> image_;
    bool showProgress_ = false;
    bool progressShown_ = false;
};

} // namespace animate
