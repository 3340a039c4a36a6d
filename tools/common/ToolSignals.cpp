#include "tools/common/ToolSignals.h"

#include "tools/common/ToolCommandLine.h"

#include <QFile>

#include <array>
#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>

#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tools {

namespace {

// Slots the handler reads without locks: a slot is Ready only while its
// path is complete; the generation tells a slot reused under the handler.
struct Slot {
    std::atomic<int> state{0}; // 0 free, 1 being written, 2 ready
    std::atomic<unsigned> generation{0};
    char path[PATH_MAX] = {};
};

constexpr int kFree = 0;
constexpr int kWriting = 1;
constexpr int kReady = 2;

std::array<Slot, 8> gSlots;
const char *gTool = "tool";
std::atomic<int> gTrailerFd{-1};
std::atomic<const char *> gTrailer{nullptr};
std::atomic<bool> gEnding{false};
// Where ": interrupted" goes: stderr, or the real one while it is silenced.
std::atomic<int> gMessageFd{STDERR_FILENO};

void writeAll(int fd, const char *text)
{
    std::size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t n = ::write(fd, text, left);
        if (n <= 0)
            return;
        text += n;
        left -= static_cast<std::size_t>(n);
    }
}

void removeGuardedFiles()
{
    for (Slot &slot : gSlots) {
        if (slot.state.load(std::memory_order_acquire) != kReady)
            continue;
        const unsigned generation = slot.generation.load(std::memory_order_acquire);
        char path[PATH_MAX];
        std::memcpy(path, slot.path, sizeof path);
        path[PATH_MAX - 1] = '\0';
        if (slot.state.load(std::memory_order_acquire) == kReady &&
            slot.generation.load(std::memory_order_acquire) == generation)
            ::unlink(path);
    }
}

// The first thread to get here ends the process; others wait for it.
void waitIfAnotherEnds()
{
    if (gEnding.exchange(true)) {
        for (;;)
            ::pause();
    }
}

// As any writer into a pipe ends when its reader has gone: by SIGPIPE
// itself, saying nothing (the shell reports 141).
[[noreturn]] void endByClosedPipe()
{
    removeGuardedFiles();
    ::signal(SIGPIPE, SIG_DFL);
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    ::raise(SIGPIPE);
    pthread_sigmask(SIG_UNBLOCK, &pipe, nullptr);
    ::_exit(kExitClosedPipe);
}

extern "C" void onClosedPipe(int)
{
    waitIfAnotherEnds();
    endByClosedPipe();
}

extern "C" void onEndingSignal(int)
{
    waitIfAnotherEnds();
    removeGuardedFiles();
    if (const char *trailer = gTrailer.load(); trailer && gTrailerFd.load() >= 0)
        writeAll(gTrailerFd.load(), trailer);
    writeAll(gMessageFd.load(), gTool);
    writeAll(gMessageFd.load(), ": interrupted\n");
    ::_exit(kExitInterrupted);
}

// Asynchronous signals whose default action ends the process.
constexpr int kEndingSignals[] = {SIGHUP,  SIGINT,  SIGQUIT, SIGTERM,   SIGPIPE, SIGALRM, SIGUSR1,
                                  SIGUSR2, SIGPOLL, SIGPROF, SIGVTALRM, SIGXCPU, SIGPWR,  SIGSTKFLT};

const std::array<bool, std::size(kEndingSignals)> &ignoredAtStart()
{
    // Judged at the first call.
    static const std::array<bool, std::size(kEndingSignals)> ignored = [] {
        std::array<bool, std::size(kEndingSignals)> list{};
        for (std::size_t i = 0; i < list.size(); ++i) {
            struct sigaction old = {};
            list[i] = ::sigaction(kEndingSignals[i], nullptr, &old) == 0 && old.sa_handler == SIG_IGN;
        }
        return list;
    }();
    return ignored;
}

} // namespace

void NoteIgnoredSignals() { ignoredAtStart(); }

void InstallInterruptHandling(const char *tool)
{
    gTool = tool;
    struct sigaction action = {};
    sigfillset(&action.sa_mask);
    for (std::size_t i = 0; i < ignoredAtStart().size(); ++i) {
        if (ignoredAtStart()[i])
            continue;
        action.sa_handler = kEndingSignals[i] == SIGPIPE ? onClosedPipe : onEndingSignal;
        ::sigaction(kEndingSignals[i], &action, nullptr);
    }
    std::signal(SIGXFSZ, SIG_IGN);
}

void EndIfReaderGone(int fd)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0 || (!S_ISFIFO(info.st_mode) && !S_ISSOCK(info.st_mode)))
        return;
    // The write end of a pipe whose reader has gone polls as an error; a
    // socket whose peer has gone as hung up.
    pollfd poll{fd, 0, 0};
    if (::poll(&poll, 1, 0) <= 0 || !(poll.revents & (S_ISFIFO(info.st_mode) ? POLLERR : (POLLERR | POLLHUP))))
        return;
    waitIfAnotherEnds();
    endByClosedPipe();
}

void SetInterruptTrailer(int fd, const char *bytes)
{
    gTrailer.store(bytes);
    gTrailerFd.store(fd);
}

EndingSignalsHeld::EndingSignalsHeld()
{
    sigset_t held;
    sigemptyset(&held);
    for (const int signal : kEndingSignals)
        sigaddset(&held, signal);
    pthread_sigmask(SIG_BLOCK, &held, &previous_);
}

EndingSignalsHeld::~EndingSignalsHeld() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

void RemovedOnInterrupt::guard(const QString &path)
{
    release();
    const QByteArray bytes = QFile::encodeName(path);
    if (bytes.size() >= PATH_MAX)
        return;
    for (std::size_t i = 0; i < gSlots.size(); ++i) {
        Slot &slot = gSlots[i];
        int expected = kFree;
        if (!slot.state.compare_exchange_strong(expected, kWriting, std::memory_order_acq_rel))
            continue;
        slot.generation.fetch_add(1, std::memory_order_acq_rel);
        std::memcpy(slot.path, bytes.constData(), static_cast<std::size_t>(bytes.size()) + 1);
        slot.state.store(kReady, std::memory_order_release);
        slot_ = static_cast<int>(i);
        return;
    }
}

void RemovedOnInterrupt::release()
{
    if (slot_ < 0)
        return;
    Slot &slot = gSlots[static_cast<std::size_t>(slot_)];
    slot.state.store(kWriting, std::memory_order_release);
    slot.generation.fetch_add(1, std::memory_order_acq_rel);
    slot.state.store(kFree, std::memory_order_release);
    slot_ = -1;
}

void SetInterruptMessageFd(int fd) { gMessageFd.store(fd); }

} // namespace tools
