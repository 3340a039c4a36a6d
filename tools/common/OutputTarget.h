#pragma once

// Included as "tools/common/OutputTarget.h".
// Where a tool's output goes, by the same rules in every tool:
// - "-" is standard output;
// - an output that is one of the inputs, a folder, or a file the user may
//   not write is refused before any work;
// - a regular file is written beside itself first and renamed over the old
//   one only when complete, keeping the old file's mode (a new one gets
//   the user's default); a name near the file system's limit gets a short
//   temporary name in the same folder;
// - a link is written through: its target is replaced, or created when the
//   link leads nowhere yet, and the link stays; a loop of links is refused;
// - a FIFO or device (/dev/null, a terminal) is written straight into,
//   never replaced;
// - an interrupted run leaves no temporary file.

#include "tools/common/ToolSignals.h"

#include <QString>
#include <QStringList>
#include <QTemporaryFile>

#include <memory>

namespace tools {

class OutputTarget {
public:
    // `tool` names the short temporary file (".gmr-animate.XXXXXX.part").
    OutputTarget(QString output, QString tool);
    ~OutputTarget();
    OutputTarget(const OutputTarget &) = delete;
    OutputTarget &operator=(const OutputTarget &) = delete;

    bool toStandardOutput() const { return output_ == u"-"; }
    const QString &output() const { return output_; }

    // Why OUTPUT cannot be written, or "" when it can. `inputs` are the
    // files the run reads ("-" for standard input is skipped).
    QString check(const QStringList &inputs) const;

    // How the caller writes partPath(). Streamed: opened once and written
    // in order, so a FIFO or device can take it directly. Staged: the file
    // may be opened again (appended to), so a FIFO, device or standard
    // output gets a temporary file that is copied into it at commit.
    enum class Writing { Streamed, Staged };
    // Creates the temporary file; false, with the reason, when it cannot.
    bool prepare(QString &error, Writing writing);
    // The file to write.
    QString partPath() const;
    // Puts the finished file in place; false, with the reason, when it
    // cannot (the old file then stays as it was).
    bool commit(QString &error);

    // Copies a finished file to standard output.
    static bool copyToStandardOutput(const QString &path);

private:
    // " (named by the link 'L')" for messages about a link's target.
    QString namedBy() const;

    QString output_;
    // The link OUTPUT was given as, once it is followed.
    QString linkName_;
    QString tool_;
    std::unique_ptr<QTemporaryFile> part_;
    RemovedOnInterrupt partGuard_;
    // Written straight into (a FIFO or device, Streamed).
    bool direct_ = false;
    // Copied into OUTPUT at commit (a FIFO, device or standard output, Staged).
    bool copied_ = false;
};

} // namespace tools
