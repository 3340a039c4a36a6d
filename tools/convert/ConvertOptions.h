#pragma once

// The command line of gmr-convert, read into the values of its conversions.

#include "conversion/engine/ArtCodes.h"
#include "conversion/engine/ShapeSymbols.h"
#include "conversion/engine/TerminalPalette.h"
#include "tools/common/ToolCommandLine.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

namespace convert {

struct ConvertOptions {
    // One picture and its OUTPUT, or several pictures with outputDir set.
    // "-" is standard input (one INPUT) or standard output (OUTPUT).
    QStringList inputs;
    QString output;
    QString outputDir;
    // Taken from OUTPUT's extension when not given.
    std::optional<conversion::ArtFormat> format;
    // Gray-chars mode (or, with shape, shapes in the one character colour).
    bool gray = false;
    // The characters outside gray mode.
    conversion::CharMode mode = conversion::CharMode::User;
    // Shape matching (--mode shape, or gray with --symbols), with its
    // symbols.
    bool shape = false;
    std::optional<conversion::ShapeSymbols> symbols;
    QString text;
    QString textFile;
    QString grayChars; // empty: the window's default set, re-sorted
    bool sortGray = false;
    QString fontName;
    QString size; // empty: the style's default
    bool css = false;
    QString lineHeight = QStringLiteral("0");
    std::optional<conversion::ArtAlignment> align; // none: the style's default
    int background = 0; // 0x00BBGGRR
    bool backgroundGiven = false;
    int foreground = 0xFFFFFF;
    // Without --fg the characters take the colour that shows on the page
    // (on white paper in RTF).
    bool foregroundGiven = false;
    QString caption;
    std::optional<bool> doubleWidth;
    bool bold = false;
    bool italic = false;
    bool quiet = false;
    bool utf8 = false; // --encoding utf-8
    // --size-cells: the picture is scaled to this many cells first; a side
    // of 0 follows the picture's proportions. Empty: one cell per pixel.
    QSize sizeCells;
    // --width/--height: terminal columns and rows (0: follows the picture).
    int columns = 0;
    int rows = 0;
    // Terminal text's colour depth; none: what the terminal says, or true
    // colour into a pipe or file.
    std::optional<conversion::TerminalColors> colors;
    // An animated GIF into a terminal plays (--animate off: its first
    // frame); loops 0: as the picture asks; duration 0: no limit.
    bool animate = true;
    int loops = 0;
    double durationSeconds = 0;
    // Into a pipe or file: every frame, one after another.
    bool allFrames = false;

    bool batch() const { return !outputDir.isEmpty(); }
    // BMP and PNG draw text, and so do sorting a gray set by ink and ASCII
    // shapes (rendered from the font): only
    // these need a GUI application and the font database.
    bool drawsText() const;
    // BMP and PNG: the art is drawn in the font.
    bool drawsPicture() const
    {
        return format == conversion::ArtFormat::Bmp || format == conversion::ArtFormat::Png;
    }
    bool is(conversion::ArtFormat f) const { return format == f; }
};

// The tool's help, its options, and how a parsed command line is read
// into the values of its conversions ("" or why they are wrong).
const tools::ToolInfo &toolInfo();
void declareOptions(QCommandLineParser &parser);
QString readCommandLine(const QCommandLineParser &parser, ConvertOptions &options);

// The output file name of a picture in batch mode: its name with the
// format's extension, in the output folder.
QString batchOutputPath(const ConvertOptions &options, const QString &input);

} // namespace convert
