#pragma once

// What an effect run needs from the window it runs for: the progress strip
// with its background, the state label and a parent for the one message.

#include <platform/Surface.h>

#include <QString>

class QWidget;

namespace imageeditor {

class EffectHost {
public:
    virtual ~EffectHost() = default;

    virtual platform::Surface &progressStrip() = 0;
    // 0x00BBGGRR; the strip is cleared to it at the start and end of a run.
    virtual int progressBackColor() const = 0;
    virtual void setStateText(const QString &text) = 0;
    // Owner of the failure message; nullptr is fine.
    virtual QWidget *messageParent() const { return nullptr; }
};

} // namespace imageeditor
