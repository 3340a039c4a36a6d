#pragma once

// The few things of its caller that a conversion touches: the progress
// strip, the status label, the custom text box and the window background.
// The Image Conversion window implements it; so does the command-line tool.

#include <platform/Surface.h>

#include <QString>

class QWidget;

namespace conversion {

class ConversionHost {
public:
    virtual ~ConversionHost();

    // The strip to advance once per row; nullptr when there is none.
    virtual platform::Surface *progressStrip() { return nullptr; }
    // The window background colour the strip is cleared to (0x00BBGGRR).
    virtual int windowBackColor() const { return 0xFFFFFF; }
    virtual void setStatusText(const QString &text) = 0;
    // The text of the custom text box, as the user typed it.
    virtual QString customText() const = 0;
    // Called once per row before the stop check: the window lets its
    // message loop run here (the Stop button sets StopRequested).
    virtual void yield() {}
    // Row y of `rows` is about to be converted; for drivers without a strip.
    virtual void rowStarting(int /*row*/, int /*rows*/) {}
    // Parent of the questions and messages shown through platform::Ui.
    virtual QWidget *dialogParent() const { return nullptr; }
};

} // namespace conversion
