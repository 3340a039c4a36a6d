#pragma once

// Included as "tools/common/ToolSignals.h".
// How every tool ends when a signal ends its run (Ctrl+C, a closed
// terminal, a reader that went away, kill, SIGUSR1 ...): the temporary
// files it registered are removed, "tool: interrupted" goes to standard
// error and the exit status is 130. The handler does this itself, so no
// stage of a run (decoding, encoding, copying) can leave a file behind.

#include <QString>

#include <signal.h>

namespace tools {

// Installs the handler for every signal whose default would end the
// process; a signal ignored when the tool started (nohup) stays ignored.
// SIGXFSZ is ignored, so a write past the file size limit fails with its
// own reason instead. `tool` must outlive the process ("gmr-convert").
// Call it first thing, and again once the Qt application exists: starting
// a GUI application resets some of these signals.
void InstallInterruptHandling(const char *tool);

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
