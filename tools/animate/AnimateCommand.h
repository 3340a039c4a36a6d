#pragma once

// One gmr-animate run: read the pictures, write the page into a temporary
// file beside OUTPUT and move it into place only when the whole page was
// written, so a failure leaves no page behind (tools/common/OutputTarget).

#include "AnimateOptions.h"
#include <animation/engine/FramePictures.h>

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

    // Pages whose text would pass this are refused before anything is
    // written: a browser cannot play them, and they fill the disk.
    static constexpr qint64 kMaxPageBytes = qint64(256) << 20;

    // RunHost
    void setStatusText(const QString &text) override;

private:
    QString graySet() const;
    int writePage(const QString &partPath);
    int fail(const QString &message) const;
    // "cannot read picture 'PATH': CAUSE", of a path in openable_.
    int cannotRead(const QString &path) const;

    AnimateOptions options_;
    // The pictures as Qt opens them (tools::OpenablePath), in order.
    QStringList openable_;
    animation::FramePictures pictures_;
    std::unique_ptr<gmr::AAM> maker_;
    std::unique_ptr<gmr::cDIBImage> image_;
    bool showProgress_ = false;
    bool progressShown_ = false;
    // Where the progress line goes: the real stderr while decoders' own
    // messages are kept off it.
    int progressFd_ = 2;
};

} // namespace animate
