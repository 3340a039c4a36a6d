#pragma once

// Plays the frames of an animated picture in a terminal, in place: the
// cursor is hidden and every frame is drawn from the top-left corner at its
// own delay, until the loops or the time run out; at the end the cursor is
// shown and the colours reset. Time comes from a FrameClock, so that tests
// play a whole animation without waiting.

#include <QByteArray>

#include <chrono>
#include <functional>
#include <optional>

namespace convert {

class FrameClock {
public:
    using Duration = std::chrono::milliseconds;
    virtual ~FrameClock() = default;
    // Time since some fixed point.
    virtual Duration now() = 0;
    // Returns at `time` (at once when it has passed).
    virtual void sleepUntil(Duration time) = 0;
};

// The steady clock of the system.
class SystemFrameClock : public FrameClock {
public:
    Duration now() override;
    void sleepUntil(Duration time) override;
};

struct PlayedFrame {
    // The frame's terminal text: whole rows, each ending in a line break.
    QByteArray text;
    std::chrono::milliseconds delay{0};
};

struct PlayLimits {
    // Passes over all frames; 0 plays until the duration ends it (or
    // forever).
    int loops = 0;
    // 0: no limit.
    std::chrono::milliseconds duration{0};
};

// What a terminal is sent before the first frame and after the last one,
// and, the prompt then on a line of its own, when an interrupt ends the play.
inline constexpr char kPlayStart[] = "\x1b[?25l\x1b[2J";
inline constexpr char kFrameStart[] = "\x1b[H";
inline constexpr char kPlayEnd[] = "\x1b[0m\x1b[?25h";
inline constexpr char kPlayInterrupted[] = "\x1b[0m\x1b[?25h\n";

class FramePlayer {
public:
    // `frame(i)` gives frame i, or nothing past the last one (or on a
    // failure, which the caller has reported); `write` sends bytes to the
    // terminal and says whether they all went.
    FramePlayer(FrameClock &clock, std::function<std::optional<PlayedFrame>(int)> frame,
                std::function<bool(const QByteArray &)> write);

    enum class Outcome { Played, NoFrames, WriteFailed };
    Outcome play(PlayLimits limits);

    // Browsers show frames of almost no delay for a tenth of a second;
    // the same here, so such animations run at the speed people know.
    static std::chrono::milliseconds shownDelay(std::chrono::milliseconds delay);

private:
    // False when the play is over (the time ran out or a write failed).
    bool show(const PlayedFrame &frame, FrameClock::Duration &due, std::optional<FrameClock::Duration> end);

    FrameClock &clock_;
    std::function<std::optional<PlayedFrame>(int)> frame_;
    std::function<bool(const QByteArray &)> write_;
    bool writeFailed_ = false;
};

} // namespace convert
