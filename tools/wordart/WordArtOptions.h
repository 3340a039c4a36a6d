#pragma once

// The command line of gmr-wordart, read into the values of one run.

#include "tools/common/ToolCommandLine.h"
#include "wordart/engine/modWordArt.h"

#include <QString>
#include <QStringList>

#include <optional>

class QCommandLineParser;

namespace wordart::tool {

struct WordArtOptions {
    QStringList texts;      // one art each, or one text of all words
    bool joinTexts = false; // --join given: each TEXT its own art
    JointMode joint = JointMode::Vertical;
    QString fontName; // empty: the display font setting
    double points = 10.5;
    bool bold = false;
    bool italic = false;
    WordArtEffect effect = WordArtEffect::Striking;
    QString foreground = QStringLiteral("*");
    QString background = QStringLiteral("#");
    QString cycleString;
    bool crlf = false;
    QString output; // empty: standard output
};

// The tool's help.
const tools::ToolInfo &WordArtToolInfo();

// Declares the tool's options and its TEXT arguments.
void AddWordArtOptions(QCommandLineParser &parser);

// The values of a parsed command line (the words from standard input when
// no TEXT is given); "" or why they are wrong.
QString ReadWordArtOptions(const QCommandLineParser &parser, WordArtOptions &options);

} // namespace wordart::tool
