#include "tools/common/ToolSignals.h"

#include "tools/common/ToolCommandLine.h"

#include <QFile>

#include <array>
#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>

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

extern "C" void onEndingSignal(int)
{
    // The first thread to get here ends the process; others wait for it.
    if (gEnding.exchange(true)) {
        for (;;)
            ::pause();
    }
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
    if (const char *trailer = gTrailer.load(); trailer && gTrailerFd.load() >= 0)
        writeAll(gTrailerFd.load(), trailer);
    writeAll(gMessageFd.load(), gTool);
    writeAll(gMessageFd.load(), ": interrupted\n");
    ::_exit(kExitInterrupted);
}

// Asynchronous signals whose default action ends the process.
constexpr int kEndingSignals[] = {SIGHUP,  SIGINT,  SIGQUIT, SIGTERM,   SIGPIPE, SIGALRM, SIGUSR1,
                                  SIGUSR2, SIGPOLL, SIGPROF, SIGVTALRM, SIGXCPU, SIGPWR,  SIGSTKFLT};

} // namespace

void InstallInterruptHandling(const char *tool)
{
    // What was ignored when the process started, judged at the first call.
    static std::array<bool, std::size(kEndingSignals)> ignoredAtStart = [] {
        std::array<bool, std::size(kEndingSignals)> ignored{};
        for (std::size_t i = 0; i < ignored.size(); ++i) {
            struct sigaction old = {};
            ignored[i] = ::sigaction(kEndingSignals[i], nullptr, &old) == 0 && old.sa_handler == SIG_IGN;
        }
        return ignored;
    }();
    gTool = tool;
    struct sigaction action = {};
    action.sa_handler = onEndingSignal;
    sigfillset(&action.sa_mask);
    for (std::size_t i = 0; i < ignoredAtStart.size(); ++i)
        if (!ignoredAtStart[i])
            ::sigaction(kEndingSignals[i], &action, nullptr);
    std::signal(SIGXFSZ, SIG_IGN);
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
