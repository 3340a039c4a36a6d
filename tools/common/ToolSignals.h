#pragma once

// Included as "tools/common/ToolSignals.h".
// How every tool ends when a signal ends its run (Ctrl+C, a closed
// terminal, kill, SIGUSR1 ...): the temporary files it registered are
// removed, "tool: interrupted" goes to standard error and the exit status
// is 130. A reader that went away (SIGPIPE, or EPIPE where SIGPIPE is
// ignored) ends it as it ends any writer into a pipe: the files removed,
// nothing said, killed by SIGPIPE (status 141). The handler does this
// itself, so no stage of a run (decoding, encoding, copying) can leave a
// file behind.

#include <QString>

#include <signal.h>

namespace tools {

// Remembers which of the ending signals were ignored when the tool
// started. Call it first thing; InstallInterruptHandling calls it too.
void NoteIgnoredSignals();

// Installs the handler for every signal whose default would end the
// process; a signal ignored when the tool started (nohup) stays ignored.
// SIGXFSZ is ignored, so a write past the file size limit fails with its
// own reason instead. `tool` must outlive the process ("gmr-convert").
// The tools' start-up (ToolStart.h) calls it once the Qt application
// exists.
void InstallInterruptHandling(const char *tool);

// After a failed write into `fd`: when it is a pipe or socket whose reader
// has gone, ends the process as a closed pipe does (see above); else
// returns.
void EndIfReaderGone(int fd);

// Bytes written to `fd` when a run is interrupted, before the message: the
// reset a terminal needs when colour text stops in the middle of a row.
// `bytes` must outlive the process.
void SetInterruptTrailer(int fd, const char *bytes);

// Where the ": interrupted" line goes (stderr unless told otherwise), so
// that it still shows while stderr is silenced.
void SetInterruptMessageFd(int fd);

// Registers `path` as a file to remove if the run is interrupted, for as
// long as the guard lives. At most eight at once; more are not guarded.
class RemovedOnInterrupt {
public:
    RemovedOnInterrupt() = default;
    explicit RemovedOnInterrupt(const QString &path) { guard(path); }
    ~RemovedOnInterrupt() { release(); }
    RemovedOnInterrupt(const RemovedOnInterrupt &) = delete;
    RemovedOnInterrupt &operator=(const RemovedOnInterrupt &) = delete;

    void guard(const QString &path);
    // The file is no longer removed (it was renamed into place, or removed).
    void release();

private:
    int slot_ = -1;
};

// Holds back the signals that end a run for as long as it lives, in this
// thread: a file created and registered with RemovedOnInterrupt while it
// lives is never left behind by a signal that came between the two. A
// signal that came meanwhile ends the run once it is gone.
class EndingSignalsHeld {
public:
    EndingSignalsHeld();
    ~EndingSignalsHeld();
    EndingSignalsHeld(const EndingSignalsHeld &) = delete;
    EndingSignalsHeld &operator=(const EndingSignalsHeld &) = delete;

private:
    sigset_t previous_;
};

} // namespace tools
