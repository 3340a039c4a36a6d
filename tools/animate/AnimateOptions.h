#pragma once

// The command line of gmr-animate, read into the values of one page.

#include <animation/engine/AnimationPageSettings.h>

#include <QString>
#include <QStringList>

#include <optional>

namespace animate {

struct AnimateOptions {
    QString output;
    QStringList pictures;
    // Empty: the Common set re-sorted by ink, as the window shows it.
    QString grayChars;
    bool sortGray = false;
    animation::AnimationPageSettings page;
    // Both 0 unless --same-size is given.
    int sameWidth = 0;
    int sameHeight = 0;
    bool quiet = false;
};

// Reads the command line (program name first). Nothing when the tool is to
// end at once with exitCode: after --help or --version, or a bad command
// line already reported on standard error.
std::optional<AnimateOptions> parseArguments(const QStringList &arguments, int &exitCode);

} // namespace animate
