#pragma once

// What a long run (a conversion, an image effect, an animation page) needs
// from whoever started it: somewhere to show its progress, a parent for the
// one question it may ask, and the stop request its Stop button sets. The
// run reads the request once per row; the caller clears it before a run.

#include <platform/Colour.h>
#include <gmr/StopRequest.h>
#include <platform/Surface.h>

#include <QString>

class QWidget;

namespace common {

using gmr::StopRequest;

class RunHost {
public:
    virtual ~RunHost();

    virtual void setStatusText(const QString &text) = 0;
    // The strip to advance once per row; nullptr when there is none.
    virtual platform::Surface *progressStrip() { return nullptr; }
    // The colour the strip is cleared to at the start and end of a run.
    virtual platform::Colour progressBackColor() const { return platform::kWhite; }
    // Parent of the question a run asks; nullptr is fine.
    virtual QWidget *dialogParent() const { return nullptr; }
    // Once per row, before the stop check: a window lets its message loop
    // run here so that its Stop button can be pressed.
    virtual void yield() {}
    // Row `row` of `rows` is about to be done; for drivers without a strip.
    virtual void rowStarting(int /*row*/, int /*rows*/) {}
    // The stop was requested: true to stop now, false to go on (the run
    // then clears the request). Without a window there is no one to ask.
    virtual bool confirmStop() { return true; }
    // A run that has no result to carry its failure (an image effect)
    // failed: a window tells the user its one message here.
    virtual void runFailed() {}

    StopRequest &stopRequest() noexcept { return stop_; }
    const StopRequest &stopRequest() const noexcept { return stop_; }

private:
    StopRequest stop_;
};

} // namespace common
