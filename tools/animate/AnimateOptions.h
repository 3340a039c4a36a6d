#pragma once

// The command line of gmr-animate, read into the values of one page.

#include <animation/engine/AnimationPageSettings.h>

#include "tools/common/ToolCommandLine.h"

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

// The tool's help, its options, and how a parsed command line is read
// into the values of one page ("" or why they are wrong).
const tools::ToolInfo &toolInfo();
void declareOptions(QCommandLineParser &parser);
QString readCommandLine(const QCommandLineParser &parser, AnimateOptions &options);

} // namespace animate
