#pragma once

// Included as "tools/common/OutputTarget.h".
// Where a tool's output goes, by the same rules in every tool:
// - "-" is standard output; /dev/stdout, /dev/fd/N and /proc/self/fd/N
//   are the descriptor they name, written into as standard output is;
// - a name that is not valid UTF-8 is written with its exact bytes;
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

    // Written into an open descriptor ("-", /dev/stdout, /dev/fd/N): the
    // descriptor, else -1.
    int descriptor() const { return fd_; }
    bool toDescriptor() const { return fd_ >= 0; }
    const QString &output() const { return output_; }

    // Why OUTPUT cannot be written, or "" when it can. `pictures` are the
    // pictures the run reads ("-" for standard input is skipped),
    // `textFile` a text it reads.
    QString check(const QStringList &pictures, const QString &textFile = {}) const;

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

    // Copies a finished file into the descriptor.
    static bool copyToDescriptor(const QString &path, int fd);

private:
    // " (named by the link 'L')" for messages about a link's target.
    QString namedBy() const;

    QString output_;
    // The descriptor OUTPUT names, or -1.
    int fd_ = -1;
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
