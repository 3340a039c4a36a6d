#pragma once

// One gmr-convert run: load the picture and the custom text, write the art
// into a temporary file beside OUTPUT and move it into place only when the
// conversion succeeded, so a failure leaves no file behind.

#include "ConvertOptions.h"

#include <platform/Surface.h>

#include <QString>

namespace convert {

class ConvertCommand {
public:
    explicit ConvertCommand(ConvertOptions options);

    // The exit status; on failure one line has gone to stderr.
    int run();

private:
    bool loadPicture();
    bool loadCustomText();
    QString graySet() const;
    void applySettings() const;
    int convertTo(const QString &partPath);
    bool moveIntoPlace(const QString &partPath);
    int fail(const QString &message) const;

    ConvertOptions options_;
    platform::Surface picture_;
    QString customText_;
};

} // namespace convert
