#pragma once

// The conversions of one gmr-convert run: one picture into OUTPUT (a file
// or standard output), or many pictures into a folder in one process. Each
// output is written beside its target first and moved into place only when
// its conversion succeeded.

#include "ConvertOptions.h"

#include "conversion/engine/ConversionRequest.h"

#include <platform/Surface.h>

#include <QSize>
#include <QString>

#include <optional>

namespace platform {
class HeadlessUi;
}

namespace tools {
class OutputTarget;
}

namespace convert {

class AnimatedPicture;

class ConvertCommand {
public:
    explicit ConvertCommand(ConvertOptions options);

    // The exit status; every failure has put one line on stderr.
    int run();

private:
    int runBatch();
    // One picture; the exit status. `rowProgress`: a bar on stderr.
    int convertOne(const QString &input, const QString &output, bool rowProgress);
    // The cells `openable` (the input as Qt opens it) is scaled to: concrete when a box is to be fitted
    // and the picture's size is known from its header; else --size-cells.
    QSize cellsBefore(const QString &openable, double cellAspect) const;
    // The box (--width/--height, or the terminal) fitted to the loaded picture.
    QSize cellsAfter(QSize cells, QSize picture, double cellAspect) const;
    // Whether every cell takes two columns: doubled, or filled by a custom
    // text that holds full-width characters.
    bool twoColumnCells() const;
    // Height over width of a cell as the art is shown.
    double cellAspectOf() const;
    // "" when loaded, else why not.
    QString loadCustomText();
    QString graySet() const;
    conversion::ConversionSettings settings() const;
    conversion::ConversionRequest makeRequest(const platform::Surface &picture) const;
    // HTML, RTF, TXT, ANSI and PNG into a file.
    int convertText(conversion::ConversionRequest &request, tools::OutputTarget &target, const QString &output,
                    bool rowProgress);
    // BMP, into a file or to standard output.
    int convertPicture(conversion::ConversionRequest &request, tools::OutputTarget &target, const QString &output,
                       bool rowProgress);
    int convertTo(const conversion::ConversionRequest &request, const QString &output, bool rowProgress);
    int fail(const QString &message) const;
    // The colour depth of terminal text, from the terminal when not given.
    void completeColors(bool toTerminal);
    // The box a picture is fitted into with no size given: the terminal's,
    // or into a pipe COLUMNS and LINES, else 80 columns.
    QSize defaultBox(std::optional<QSize> terminal) const;
    // An animated GIF: played in the terminal, or every frame written.
    int playAnimation(AnimatedPicture &animation);
    // Every frame into `target` (checked already), named `output`.
    int writeAllFrames(AnimatedPicture &animation, tools::OutputTarget &target, const QString &output);
    // One frame converted into `fd` (left open); the exit status.
    int convertFrame(const QImage &frame, int fd, const QString &output);
    // "[3/100] name" on stderr in batch mode, erased before any other line.
    void showCount(qsizetype number, const QString &name);
    void clearCount() const;

    ConvertOptions options_;
    QString customText_;
    QString graySet_;
    platform::HeadlessUi *ui_ = nullptr;
    // Terminal columns and rows to fit the art into; a side of 0 is free.
    QSize box_;
    bool countShown_ = false;
};

} // namespace convert
